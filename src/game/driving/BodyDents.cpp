/*
 * Turns a collision into moved vertices. DamageToMesh filters and scales the blow, keeps a copy of
 * the undamaged vertices before the first dent, and passes every part to DeformMesh; RepairMeshes
 * writes that copy back.
 */
#include "game/driving/BodyDents.h"

#include <cmath>

#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"

namespace kerbside {

namespace {

constexpr float crumpleStep = 0.002f;

/// Depends only on the position, so that vertices which meet stay together.
Vec3 CrumpleDirection(Vec3 vertex) {
    return Normalized({std::sin(1000 * vertex.y), std::sin(1000 * vertex.z), std::sin(100 * vertex.x)});
}

}  // namespace

void BodyDents::DamageToMesh(const Object& vehicle, const Collision& collision, float deepest) {
    if (!useDamage || collision.contacts.empty() || !(damageFilter & MaskOf(collision.Other().layer))) return;
    const Vec3 normal = collision.contacts.front().normal;
    // A blow from above or below counts for less, and so does a glancing one.
    const Vec3 blow = collision.relativeVelocity * (1 - std::abs(glm::dot(vehicle.Up(), normal)));
    // 1 for a blow straight along the normal, 0.5 at 60 degrees to it. A level hit at 10 m/s then
    // counts as 5 against the threshold, and its push is halved too.
    const float squareness = std::abs(glm::dot(normal, Normalized(blow)));
    if (glm::length(blow) * squareness < minimumCollisionForce) return;

    const Vec3 localVector =
        glm::inverse(vehicle.Rotation()) * blow * std::max(damageForceToMesh, damageForceToMeshMax);
    // Has to happen before any vertex moves, or the dented shape would be kept as the undamaged
    // one. The copies match the parts by index.
    if (originalMeshData.empty()) LoadOriginalMeshData();
    for (std::size_t i = 0; i < deformableMeshFilters.size(); ++i) {
        const MeshRenderer& part = *deformableMeshFilters[i];
        DeformMesh(*part.mesh, originalMeshData.at(i).meshVerts, collision, localVector * squareness, part.Owner(),
                   deepest);
    }
}

void BodyDents::DeformMesh(Mesh& mesh, const std::vector<Vec3>& originalMesh, const Collision& collision, Vec3 push,
                           const Object& meshTransform, float deepest) const {
    std::vector<Vec3> vertices = mesh.Positions();
    for (const ContactPoint& contact : collision.contacts) {
        const Vec3 point = meshTransform.PointToLocal(contact.point);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            Vec3& vertex = vertices[i];
            // Falls off evenly with distance: with a radius of 0.5, a vertex 0.125 away takes 0.75
            // of the push, and one at 0.5 or beyond takes none.
            const float nearness = 1 - glm::distance(point, vertex) / damageRadius;
            if (nearness <= 0) continue;
            vertex += rot * (push * nearness + CrumpleDirection(vertex) * randomizeVertices * crumpleStep);
            // Measured from the undamaged place, so repeated blows can't add up past the limit:
            // with `deepest` at 0.1, a vertex pushed 0.3 away ends 0.1 away.
            if (deepest > 0) vertex = MoveTowards(originalMesh.at(i), vertex, deepest);
        }
    }
    mesh.SetPositions(vertices);
}

void BodyDents::LoadOriginalMeshData() {
    originalMeshData.clear();
    for (const Ref<MeshRenderer>& part : deformableMeshFilters) originalMeshData.push_back({part->mesh->Positions()});
}

void BodyDents::RepairMeshes() {
    // Nothing is stored until a blow has made a dent or LoadOriginalMeshData has been called.
    if (originalMeshData.empty()) {
        return Log::Warning(
            "No original mesh data found! Make sure LoadOriginalMeshData() is called before collisions.");
    }
    for (std::size_t i = 0; i < originalMeshData.size(); ++i) {
        deformableMeshFilters.at(i)->mesh->SetPositions(originalMeshData[i].meshVerts);
    }
    Log::Debug("Vehicle mesh fully repaired.");
}

}  // namespace kerbside
