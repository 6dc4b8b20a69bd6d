#pragma once

#include <memory>
#include <variant>

#include "engine/core/Component.h"

namespace kerbside {

class Mesh;
class RigidBody;
class PhysicsShape;

/// A solid or a trigger in the shape of one of the kinds below. It belongs to the nearest body at or above its object,
/// and is static scenery when there is none. It follows its object's pose, scale and layer, whatever changes them.
class Collider : public Component {
public:
    struct Box {
        Vec3 size;
    };
    struct Sphere {
        float radius;
    };
    struct Triangles {
        std::shared_ptr<const Mesh> mesh;
        bool convex;
    };
    using Geometry = std::variant<Box, Sphere, Triangles>;

    /// A trigger blocks nothing. It reports the colliders that overlap it, if it or they belong to a body.
    bool isTrigger = false;
    /// The lower of the two holds at a contact.
    float friction = 0.6f;

    ~Collider() override;

    /// For builders: `object.Add<BoxCollider>(size).AsTrigger()`.
    Collider& AsTrigger();

    /// In the object's space.
    Vec3 Center() const { return center; }
    const Geometry& GetGeometry() const { return geometry; }

    /// Empty for static scenery.
    Ref<RigidBody> AttachedBody() const;

protected:
    Collider(Geometry geometry, Vec3 center);
    void SetGeometry(Geometry newGeometry);

private:
    friend class Simulation;

    int Order() const override { return engineOrder; }
    void OnEnable() override;
    void OnDisable() override;

    Geometry geometry;
    Vec3 center;
    /// Exists while the collider is live.
    std::unique_ptr<PhysicsShape> shape;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : Collider(Box{size}, center) {}

    Vec3 Size() const { return std::get<Box>(GetGeometry()).size; }
    void SetSize(Vec3 size) { SetGeometry(Box{size}); }
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : Collider(Sphere{radius}, center) {}
};

/// The mesh's triangles, for terrain and roads, or with `convex` the hull around them. Two colliders of bare triangles
/// never meet, so a moving body needs the hull. Deforming the mesh later does not change the collider.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh, bool convex = false)
        : Collider(Triangles{std::move(mesh), convex}, Vec3(0)) {}
};

}  // namespace kerbside
