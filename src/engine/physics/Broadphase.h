#pragma once

#include <functional>
#include <map>

#include "engine/physics/ShapePair.h"

namespace kerbside {

struct ShapeHit {
    PhysicsShape* shape;
    RayCrossing crossing;
};

/// Knows which shapes are near each other or in the way of a ray. The `Simulation` owns it.
/// A moving shape is filed under a box with room to spare, so that most steps leave the tree alone.
class Broadphase {
public:
    /// By the ids of their shapes.
    using Pairs = std::map<std::pair<std::uint32_t, std::uint32_t>, ShapePair>;

    /// Files a shape, or files it again if it is about to leave its box.
    void Place(PhysicsShape& shape);
    /// Files a shape again and looks for new partners, wherever it is.
    void Refile(PhysicsShape& shape);
    void Remove(PhysicsShape& shape);

    /// Every two near shapes of which at least one belongs to a body.
    Pairs& GetPairs() { return pairs; }
    std::optional<ShapeHit> Cast(const RaySegment& ray, const std::function<bool(const PhysicsShape&)>& accepts) const;

private:
    void Pair(PhysicsShape& a, PhysicsShape& b);
    void Unpair(PhysicsShape& a, PhysicsShape& b);

    btDbvt tree;
    Pairs pairs;
};

}  // namespace kerbside
