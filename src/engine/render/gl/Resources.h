#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Geometry.h"

namespace kerbside::gl {

/// The graphics memory's copies of meshes and textures. Each is made when first drawn, follows its original's changes,
/// and goes when the original does.
class Resources {
public:
    void Draw(const MeshPtr& mesh);
    void Bind(const TexturePtr& texture);
    /// What a camera draws into for a `Texture::Target`.
    Framebuffer& TargetOf(const TexturePtr& texture, bool smooth);

    void ReleaseUnused();
    int Count() const { return static_cast<int>(meshes.size() + textures.size()); }

private:
    struct MeshCopy {
        MeshCopy();

        std::weak_ptr<Mesh> original;
        std::optional<std::uint32_t> version;
        Geometry geometry;
    };

    struct TextureCopy {
        std::weak_ptr<Texture> original;
        std::optional<std::uint32_t> version;
        TextureName name;
        std::optional<Framebuffer> target;
    };

    std::unordered_map<const Mesh*, MeshCopy> meshes;
    std::unordered_map<const Texture*, TextureCopy> textures;
};

}  // namespace kerbside::gl
