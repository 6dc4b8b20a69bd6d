#pragma once

#include <array>
#include <compare>

#include "engine/physics/Collision.h"

namespace kerbside {

/// Two colliders that meet in a step.
struct Contact {
    /// Tells one lasting contact from another, and puts them in the same order in every run.
    struct Key {
        std::uint32_t firstShape;
        std::uint32_t secondShape;
        bool isTrigger;

        auto operator<=>(const Key&) const = default;
    };

    Key key;
    std::array<Ref<Collider>, 2> colliders;
    std::array<Ref<RigidBody>, 2> bodies;
    /// As the first collider is told them; for solids only.
    std::array<ContactPoint, 4> points;
    int pointCount = 0;
    Vec3 relativeVelocity{0};
};

}  // namespace kerbside
