/*
 * Keeps graphics copies of meshes and textures, keyed by the original's address. Draw and Bind go
 * through CopyOf for the entry, compare its version with the original's, and send the data again
 * when they differ. A texture that has been given a framebuffer by TargetOf is bound from there
 * instead, and its pixels are not uploaded. Entries hold weak pointers, so they do not keep
 * originals alive, and ReleaseUnused drops those whose original has died.
 */
#include "engine/render/gl/Resources.h"

namespace kerbside::gl {
namespace {

/// A new original may have the address of one that has died.
template <class Copies, class Original>
auto& CopyOf(Copies& copies, const std::shared_ptr<Original>& original) {
    if (const auto found = copies.find(original.get()); found != copies.end()) {
        if (!found->second.original.expired()) return found->second;
        // Erasing the stale entry also clears its version, so the newcomer is uploaded even if its
        // version number is the same.
        copies.erase(found);
    }
    auto& copy = copies[original.get()];
    copy.original = original;
    return copy;
}

/// Each pixel is the mean of the four that it replaces.
Picture Halved(const Picture& picture) {
    Picture half(std::max(picture.width / 2, 1), std::max(picture.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        const int top = y * picture.height / half.height, bottom = std::min(top + 1, picture.height - 1);
        for (int x = 0; x < half.width; ++x) {
            // Clamping counts a lone row or column twice: in a picture 8 by 1, `top` and `bottom`
            // are both 0, and the result is 4 by 1.
            const int left = x * picture.width / half.width, right = std::min(left + 1, picture.width - 1);
            const std::array four{picture.At(left, top), picture.At(right, top), picture.At(left, bottom),
                                  picture.At(right, bottom)};
            for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a}) {
                // The 2 rounds to the nearest: 1 + 1 + 0 + 0 gives (2 + 2) / 4 = 1. The sum is an
                // int, so it does not overflow a byte.
                half.At(x, y).*channel =
                    (four[0].*channel + four[1].*channel + four[2].*channel + four[3].*channel + 2) / 4;
            }
        }
    }
    return half;
}

/// Alpha is multiplied in, so that filtering draws no dark fringe out of clear pixels.
void Upload(Texture& texture) {
    // Works on a copy, leaving the original's colours unmultiplied. The texture must be bound
    // already, as the calls below act on the bound one.
    Picture picture = texture.Pixels();
    for (Color32& pixel : picture.pixels) {
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    // A level without pixels would leave the texture incomplete, and Halved would have nothing to
    // read.
    if (picture.pixels.empty()) picture = Picture(1, 1);
    SetSampling(texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // A software renderer would compile shaders of its own to make the smaller copies, which takes far longer.
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels.data());
        // Mipmapped sampling needs the whole chain down to one pixel: 8 by 2 is followed by 4 by
        // 1, 2 by 1 and 1 by 1.
        if (!texture.mipmaps || picture.pixels.size() == 1) break;
        picture = Halved(picture);
    }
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
    // A new copy has no version, which differs from any number, so the first draw fills it.
    if (copy.version != mesh->Version()) copy.geometry.Fill(mesh->Vertices(), mesh->Indices(), GL_STATIC_DRAW);
    copy.version = mesh->Version();
    copy.geometry.Draw(0, mesh->Indices().size());
}

void Resources::Bind(const TexturePtr& texture) {
    TextureCopy& copy = CopyOf(textures, texture);
    glBindTexture(GL_TEXTURE_2D, copy.target ? copy.target->ColorTexture() : copy.name);
    // Comes after the binding because Upload writes to whichever texture is bound.
    if (!copy.target && copy.version != texture->Version()) Upload(*texture);
    copy.version = texture->Version();
}

Framebuffer& Resources::TargetOf(const TexturePtr& texture, bool smooth) {
    std::optional<Framebuffer>& target = CopyOf(textures, texture).target;
    // Changing `smooth` replaces the framebuffer and what was drawn in it, and ends the use of
    // references returned earlier.
    if (!target || target->smooth != smooth) target.emplace(glm::ivec2(texture->Width(), texture->Height()), smooth);
    return *target;
}

// CopyOf replaces a dead entry only when its address turns up again, so the others stay in
// graphics memory until this is called.
void Resources::ReleaseUnused() {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(meshes, isOrphan);
    std::erase_if(textures, isOrphan);
}

}  // namespace kerbside::gl
