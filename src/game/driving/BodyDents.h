#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace kerbside {

class Mesh;
class MeshRenderer;
struct Collision;

/// Dents a vehicle's meshes around the points at which it is struck, and beats them out again. Its `VehicleHealth`
/// owns it.
class BodyDents {
public:
    struct originalMeshVerts {
        std::vector<Vec3> meshVerts;
    };

    bool useDamage = true;
    /// Each needs a mesh of its own.
    std::vector<Ref<MeshRenderer>> deformableMeshFilters;
    /// The layers whose objects make dents.
    LayerMask damageFilter = allLayers;
    /// The least speed, in metres a second, that makes one.
    float minimumCollisionForce = 0.5f;
    /// Metres around a point of contact.
    float damageRadius = 0.5f;
    /// Metres of dent for each metre a second; the larger of the two holds.
    float damageForceToMesh = 1, damageForceToMeshMax = 5;
    /// How much a dent crumples, in steps of 2 mm.
    float randomizeVertices = 1;
    /// Turns every dent.
    Quat rot = noRotation;

    /// No vertex ends further than `deepest` from its undamaged place, unless that is 0.
    void DamageToMesh(const Object& vehicle, const Collision& collision, float deepest);
    /// Takes the meshes as they are now to be the undamaged ones.
    void LoadOriginalMeshData();
    void RepairMeshes();

private:
    void DeformMesh(Mesh& mesh, const std::vector<Vec3>& originalMesh, const Collision& collision, Vec3 push,
                    const Object& meshTransform, float deepest) const;

    std::vector<originalMeshVerts> originalMeshData;
};

}  // namespace kerbside
