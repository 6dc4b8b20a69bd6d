#include "engine/render/gl/Resources.h"

namespace kerbside::gl {
namespace {

/// A new original may have the address of one that has died.
template <class Copies, class Original>
auto& CopyOf(Copies& copies, const std::shared_ptr<Original>& original) {
    if (const auto found = copies.find(original.get()); found != copies.end()) {
        if (!found->second.original.expired()) return found->second;
        copies.erase(found);
    }
    auto& copy = copies[original.get()];
    copy.original = original;
    return copy;
}

/// Alpha is multiplied in, so that filtering draws no dark fringe out of clear pixels.
void Upload(Texture& texture) {
    Picture picture = texture.Pixels();
    for (Color32& pixel : picture.pixels) {
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    if (picture.pixels.empty()) picture = Picture(1, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    SetSampling(texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

Resources::MeshCopy::MeshCopy()
    : geometry(sizeof(Vertex), {{offsetof(Vertex, position), 3},
                                {offsetof(Vertex, normal), 3},
                                {offsetof(Vertex, uv), 2},
                                {offsetof(Vertex, color), 4, Geometry::Format::Fractions},
                                {offsetof(Vertex, tint), 3, Geometry::Format::Bytes}}) {}

void Resources::Draw(const MeshPtr& mesh) {
    MeshCopy& copy = CopyOf(meshes, mesh);
    if (copy.version != mesh->Version()) copy.geometry.Fill(mesh->Vertices(), mesh->Indices(), GL_STATIC_DRAW);
    copy.version = mesh->Version();
    copy.geometry.Draw(0, mesh->Indices().size());
}

void Resources::Bind(const TexturePtr& texture) {
    TextureCopy& copy = CopyOf(textures, texture);
    glBindTexture(GL_TEXTURE_2D, copy.target ? copy.target->ColorTexture() : copy.name);
    if (!copy.target && copy.version != texture->Version()) Upload(*texture);
    copy.version = texture->Version();
}

Framebuffer& Resources::TargetOf(const TexturePtr& texture, bool smooth) {
    std::optional<Framebuffer>& target = CopyOf(textures, texture).target;
    if (!target || target->smooth != smooth) target.emplace(glm::ivec2(texture->Width(), texture->Height()), smooth);
    return *target;
}

void Resources::ReleaseUnused() {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(meshes, isOrphan);
    std::erase_if(textures, isOrphan);
}

}  // namespace kerbside::gl
