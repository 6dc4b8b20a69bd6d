/*
 * Pairs a vertex and an index buffer with a vertex array that remembers how to read them. The
 * constructor records the layout once, so filling replaces only the data and drawing binds only
 * the vertex array.
 */
#include "engine/render/gl/Geometry.h"

namespace kerbside::gl {

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Field> fields) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    for (const Field& field : fields) {
        glEnableVertexAttribArray(location);
        // `Fractions` scales bytes to 0 to 1, so 255 arrives as 1; `Bytes` arrives as 255.
        glVertexAttribPointer(location++, field.count, field.format == Format::Floats ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              field.format == Format::Fractions, vertexSize, reinterpret_cast<void*>(field.offset));
    }
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(firstIndex * sizeof(GLuint)));
}

void Geometry::FillBytes(std::span<const std::byte> corners, std::span<const std::byte> indices, GLenum usage) {
    // The index buffer's binding belongs to the vertex array, so this also directs the index
    // upload below to the right buffer.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, corners.size(), corners.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size(), indices.data(), usage);
}

}  // namespace kerbside::gl
