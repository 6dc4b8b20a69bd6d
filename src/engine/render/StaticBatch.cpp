/*
 * Sorts the renderers below an object into chunks by material, layer, shadow casting and grid
 * cell, and merges the meshes of each chunk into one in world space. `Refresh` gathers once; after
 * that it only evicts members that no longer match their snapshot and merges again the chunks that
 * lost some. An evicted renderer stays out until `Dissolve` clears the chunks and has the next
 * `Refresh` gather anew. The `batched` flag on a renderer must agree with its membership
 * throughout.
 */
#include "engine/render/StaticBatch.h"

#include <map>
#include <tuple>

namespace kerbside {
namespace {

/// Metres. Smaller chunks cull more triangles and cost more draw calls.
constexpr float chunkSize = 32;

bool CanMerge(const MeshRenderer& renderer) {
    if (!renderer.IsLive() || renderer.IsBatched() || !renderer.mesh || !renderer.material) return false;
    // Panes of glass must be sorted one by one, and a large mesh would only spoil its chunk's culling.
    if (renderer.material->blend == Material::Blend::Transparent && !renderer.material->decal) return false;
    // Measures the diagonal of the box in the world, so scale counts: the limit is 64 metres.
    const Bounds bounds = Transformed(renderer.mesh->GetBounds(), renderer.Owner().WorldMatrix());
    return glm::distance(bounds.min, bounds.max) < 2 * chunkSize;
}

bool IsUnchanged(const StaticBatch::Member& member, const StaticBatch::Chunk& chunk) {
    if (!member.renderer) return false;
    // The mesh is compared before its version, because two meshes can have equal version numbers.
    const MeshRenderer& renderer = *member.renderer;
    return renderer.IsLive() && renderer.mesh == member.mesh && member.mesh->Version() == member.meshVersion &&
           renderer.material == chunk.material && renderer.castsShadows == chunk.castsShadows &&
           renderer.Owner().layer == chunk.layer && renderer.Owner().PoseVersion() == member.poseVersion;
}

MeshPtr Merge(const std::vector<StaticBatch::Member>& members) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const StaticBatch::Member& member : members) {
        const Mat4 placement = member.renderer->Owner().WorldMatrix();
        // The inverse transpose keeps normals at right angles to their surface under uneven scale:
        // stretched to twice its width, a slope with normal (1, 1, 0) gets (0.5, 1, 0) before
        // normalizing.
        const glm::mat3 normalPlacement = glm::transpose(glm::inverse(glm::mat3(placement)));
        const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
        for (Vertex vertex : member.mesh->Vertices()) {
            vertex.position = placement * Vec4(vertex.position, 1);
            vertex.normal = Normalized(normalPlacement * vertex.normal);
            vertices.push_back(vertex);
        }
        const std::size_t firstIndex = indices.size();
        for (const std::uint32_t index : member.mesh->Indices()) indices.push_back(firstVertex + index);
        // Mirroring turns triangles inside out. Reversing the whole range turns a b c, d e f into
        // f e d, c b a, which flips each triangle and keeps the threes together.
        const bool mirrored = glm::determinant(glm::mat3(placement)) < 0;
        if (mirrored) std::reverse(indices.begin() + firstIndex, indices.end());
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

const std::vector<StaticBatch::Chunk>& StaticBatch::Refresh() {
    if (!gathered) Gather();
    for (Chunk& chunk : chunks) {
        // The eviction stands first so that it runs even for a chunk without a mesh. A chunk that
        // loses its last member is merged into an empty mesh and then dropped below.
        if (EvictChanged(chunk) || !chunk.mesh) chunk.mesh = Merge(chunk.members);
    }
    std::erase_if(chunks, [](const Chunk& chunk) { return chunk.members.empty(); });
    return chunks;
}

// Clearing the flags matters as much as clearing the chunks: `CanMerge` refuses a renderer that is
// still marked as batched.
void StaticBatch::Dissolve() {
    for (const Chunk& chunk : chunks) {
        for (const Member& member : chunk.members) {
            if (member.renderer) member.renderer->batched = false;
        }
    }
    chunks.clear();
    gathered = false;
}

void StaticBatch::OnDisable() {
    Leave();
    Dissolve();
}

void StaticBatch::Gather() {
    // Set even if nothing turns up, so that an empty batch does not search its children at each
    // drawing.
    gathered = true;
    std::map<std::tuple<const Material*, int, bool, int, int>, std::size_t> chunkOf;
    for (const Ref<MeshRenderer>& renderer : Owner().GetAllInChildren<MeshRenderer>()) {
        if (!CanMerge(*renderer)) continue;
        const Object& object = renderer->Owner();
        // Rounding down keeps cells equal in size across zero: a centre at x = 70, z = -5 falls in
        // cell (2, -1). Height plays no part.
        const Vec3 cell = glm::floor(object.PointToWorld(renderer->mesh->GetBounds().Center()) / chunkSize);
        // The map holds places in `chunks`, not pointers, since the vector moves its elements as
        // it grows. The size before the push is the place the new chunk will get.
        const auto [entry, isNew] = chunkOf.try_emplace({renderer->material.get(), object.layer, renderer->castsShadows,
                                                         static_cast<int>(cell.x), static_cast<int>(cell.z)},
                                                        chunks.size());
        if (isNew) chunks.push_back({renderer->material, object.layer, renderer->castsShadows});
        chunks[entry->second].members.push_back(
            {renderer, renderer->mesh, renderer->mesh->Version(), object.PoseVersion()});
        renderer->batched = true;
    }
}

// Returns whether any member left, which tells `Refresh` that the merged mesh is out of date.
bool StaticBatch::EvictChanged(Chunk& chunk) {
    return std::erase_if(chunk.members, [&](const Member& member) {
               if (IsUnchanged(member, chunk)) return false;
               if (member.renderer) member.renderer->batched = false;
               return true;
           }) > 0;
}

void CombineStatic(Object& root) {
    root.GetOrAdd<StaticBatch>().Dissolve();
}

}  // namespace kerbside
