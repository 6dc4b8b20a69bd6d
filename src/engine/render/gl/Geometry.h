#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/render/gl/Gl.h"

namespace kerbside::gl {

/// Indexed triangles in the graphics memory.
class Geometry {
public:
    enum class Format { Floats, Fractions, Bytes };

    /// One field of a vertex. Shaders find the fields by their place in the list.
    struct Field {
        std::size_t offset;
        int count;
        Format format = Format::Floats;
    };

    Geometry(std::size_t vertexSize, std::initializer_list<Field> fields);

    template <class Corner>
    void Fill(const std::vector<Corner>& corners, const std::vector<std::uint32_t>& indices, GLenum usage) {
        FillBytes(std::as_bytes(std::span(corners)), std::as_bytes(std::span(indices)), usage);
    }
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    void FillBytes(std::span<const std::byte> corners, std::span<const std::byte> indices, GLenum usage);

    VertexArray layout;
    Buffer vertexBuffer;
    Buffer indexBuffer;
};

}  // namespace kerbside::gl
