#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <optional>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

class btCollisionShape;
class btTriangleMesh;

namespace kerbside {

struct RaySegment {
    btVector3 from;
    btVector3 to;
};

struct RayCrossing {
    /// Of the way along the ray.
    float fraction;
    btVector3 normal;
};

/// A collider's geometry at one scale, and the questions that can be asked of it anywhere. A `PhysicsShape` owns it.
class ShapeForm {
public:
    ShapeForm(const Collider::Geometry& geometry, Vec3 scale);
    ~ShapeForm();

    const btCollisionShape& Bullet() const { return *shape; }
    /// Half the size of a box, or nothing for a form of any other kind.
    std::optional<btVector3> BoxHalfSize() const;
    btDbvtVolume BoundsAt(const btTransform& placement) const;

    /// Where a ray comes in; nothing for one that starts inside.
    std::optional<RayCrossing> Cast(const btTransform& placement, const RaySegment& ray) const;
    /// How deep two forms are in each other, or 0. Only the first few centimetres are sure to be measured.
    float Overlap(const btTransform& placement, const ShapeForm& other, const btTransform& otherPlacement) const;

private:
    void Make(const Collider::Box& box, Vec3 scale);
    void Make(const Collider::Sphere& sphere, Vec3 scale);
    void Make(const Collider::Triangles& source, Vec3 scale);

    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

}  // namespace kerbside
