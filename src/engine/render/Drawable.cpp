/*
 * Gathers meshes into one flat list with world bounds and shadow flags, either from the live world
 * or from a given set of placed meshes. Both ways go through Append, which drops entries without a
 * mesh, a material or indices.
 */
#include "engine/render/Drawable.h"

#include "engine/render/StaticBatch.h"

namespace kerbside {
namespace {

void Append(std::vector<Drawable>& drawables, PlacedMesh placed, int layer, bool castsShadows) {
    if (!placed.mesh || !placed.material || placed.mesh->Indices().empty()) return;
    const Bounds bounds = Transformed(placed.mesh->GetBounds(), placed.placement);
    const Material& material = *placed.material;
    // Only opaque, lit surfaces that are not decals cast shadows, whatever the caller asks for.
    const bool isSolid = material.blend == Material::Blend::Opaque && material.lit && !material.decal;
    drawables.push_back({std::move(placed), bounds, layer, castsShadows && isSolid});
}

}  // namespace

std::vector<Drawable> DrawablesOfWorld() {
    std::vector<Drawable> drawables;
    for (StaticBatch* batch : StaticBatch::AllLive()) {
        for (const StaticBatch::Chunk& chunk : batch->Refresh()) {
            Append(drawables, {chunk.mesh, chunk.material}, chunk.layer, chunk.castsShadows);
        }
    }
    for (const MeshRenderer* renderer : MeshRenderer::AllLive()) {
        // Its geometry already came in with a batch's chunk, and would otherwise be listed twice.
        if (renderer->IsBatched()) continue;
        const Object& object = renderer->Owner();
        Append(drawables, {renderer->mesh, renderer->material, object.WorldMatrix()}, object.layer,
               renderer->castsShadows);
    }
    return drawables;
}

std::vector<Drawable> DrawablesOf(const std::vector<PlacedMesh>& meshes) {
    std::vector<Drawable> drawables;
    for (const PlacedMesh& placed : meshes) Append(drawables, placed, 0, false);
    return drawables;
}

}  // namespace kerbside
