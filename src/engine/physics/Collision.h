#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace kerbside {

struct ContactPoint {
    Vec3 point{0};
    /// Points away from the other collider, towards the one that is told.
    Vec3 normal{0};
};

/// What a component is told about a solid contact.
struct Collision {
    /// The other collider, and its body if it has one.
    Ref<Collider> collider;
    Ref<RigidBody> body;
    /// Empty when the contact ends.
    std::vector<ContactPoint> contacts;
    /// The other's velocity less one's own, before the impact.
    Vec3 relativeVelocity{0};

    /// What was hit: the other body's object or, without a body, the collider's.
    Object& Other() const { return body ? body->Owner() : collider->Owner(); }
    bool HasTag(std::string_view tag) const { return Other().HasTag(tag); }
};

}  // namespace kerbside
