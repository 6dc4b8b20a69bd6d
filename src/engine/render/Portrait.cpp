/*
 * Defers taking a picture of some meshes until the texture's pixels are wanted. Both `Portrait`
 * overloads wrap their subject in a function that yields placed meshes, and `TakeLater` calls it
 * from the painting callback. A template is built only at that moment, its meshes are gathered
 * with their world matrices, and the temporary objects are then destroyed.
 */
#include "engine/render/Portrait.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace kerbside {
namespace {

// Walks the tree depth first. An inactive child is left out with everything below it, but the
// starting object is not tested.
void CollectMeshes(const Object& object, std::vector<PlacedMesh>& meshes) {
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (renderer && renderer->IsEnabled()) {
            meshes.push_back({renderer->mesh, renderer->material, object.WorldMatrix()});
        }
    }
    for (const Ref<Object>& child : object.Children()) {
        if (child->IsActive()) CollectMeshes(*child, meshes);
    }
}

std::vector<PlacedMesh> MeshesOf(const Template& subject) {
    // Whether or not a picture is ever drawn, the game must roll the same dice.
    const Random chance = Random::Shared();
    Object& studio = Object::Create("Portrait studio");
    studio.SetActive(false);
    std::vector<PlacedMesh> meshes;
    Guarded([&] { CollectMeshes(Instantiate(subject, studio), meshes); });
    studio.DestroyNow();
    // Comes after the destruction, so that numbers drawn while building or destroying are both
    // taken back.
    Random::Shared() = chance;
    return meshes;
}

TexturePtr TakeLater(std::function<std::vector<PlacedMesh>()> pose, const PortraitView& view) {
    // The view is captured by value, because the caller's may be gone by the time the callback
    // runs.
    return Texture::Painted(view.width, view.height, [pose = std::move(pose), view](Picture& picture) {
        if (Renderer::Exists()) picture = Renderer::Get().DrawPortrait(pose(), view);
    });
}

}  // namespace

TexturePtr Portrait(std::vector<PlacedMesh> subject, const PortraitView& view) {
    // Returns a copy, so the callback still holds the subject if it is called again.
    return TakeLater([subject = std::move(subject)] { return subject; }, view);
}

TexturePtr Portrait(Template subject, const PortraitView& view) {
    return TakeLater([subject = std::move(subject)] { return MeshesOf(subject); }, view);
}

}  // namespace kerbside
