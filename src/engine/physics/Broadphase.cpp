/*
 * Finds the shapes that may touch, and the nearest one on a ray, with a Bullet tree of boxes.
 * Place leaves a shape alone while its swept bounds fit the box it is filed under. Otherwise
 * Refile renews that box, drops the partners it no longer meets and queries the tree for new ones.
 * Each pair stands in the map and in both shapes' partner lists, so Pair and Unpair change all
 * three together.
 */
#include "engine/physics/Broadphase.h"

namespace kerbside {

namespace {

/// The room around a shape, in metres, and ahead of it, in steps at its present speed.
constexpr float spareRoom = 0.2f;
constexpr float stepsAhead = 10;

/// Hands each shape that a query of the tree finds to a function.
template <class Visit>
struct ShapeVisitor : btDbvt::ICollide {
    Visit visit;

    explicit ShapeVisitor(Visit visit) : visit(visit) {}
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<PhysicsShape*>(leaf->data)); }
};

}  // namespace

void Broadphase::Place(PhysicsShape& shape) {
    btDbvtVolume swept = shape.Bounds();
    swept.SignedExpand(shape.Travel());
    if (!shape.leaf || !shape.leaf->volume.Contain(swept)) Refile(shape);
}

void Broadphase::Refile(PhysicsShape& shape) {
    btDbvtVolume box = shape.Bounds();
    box.Expand(btVector3(spareRoom, spareRoom, spareRoom));
    // A shape that travels 0.1 m a step gets 0.2 + 10 * 0.1 = 1.2 m ahead of it, enough for about
    // eleven steps at a steady speed.
    box.SignedExpand(shape.Travel() * stepsAhead);
    if (shape.leaf) {
        tree.update(shape.leaf, box);
    } else {
        shape.leaf = tree.insert(box, &shape);
    }

    // Runs backwards because Unpair erases from this same list, which shifts only entries already
    // looked at.
    for (std::size_t index = shape.partners.size(); index-- > 0;) {
        PhysicsShape& partner = *shape.partners[index];
        if (!Intersect(box, partner.leaf->volume)) Unpair(shape, partner);
    }
    ShapeVisitor pairUp([&](PhysicsShape& near) {
        // Also skips the shape itself, which the query finds too, and two static shapes, whose
        // bodies are both null.
        if (near.GetBody() != shape.GetBody()) Pair(shape, near);
    });
    tree.collideTV(tree.m_root, box, pairUp);
}

void Broadphase::Remove(PhysicsShape& shape) {
    while (!shape.partners.empty()) Unpair(shape, *shape.partners.back());
    if (shape.leaf) tree.remove(std::exchange(shape.leaf, nullptr));
}

std::optional<ShapeHit> Broadphase::Cast(const RaySegment& ray,
                                         const std::function<bool(const PhysicsShape&)>& accepts) const {
    std::optional<ShapeHit> nearest;
    ShapeVisitor test([&](PhysicsShape& shape) {
        if (!accepts(shape)) return;
        const std::optional<RayCrossing> crossing = shape.GetForm().Cast(shape.Placement(), ray);
        // The tree reports boxes in no order of distance, so every crossing has to be compared.
        if (crossing && (!nearest || crossing->fraction < nearest->crossing.fraction)) nearest = {&shape, *crossing};
    });
    btDbvt::rayTest(tree.m_root, ray.from, ray.to, test);
    return nearest;
}

void Broadphase::Pair(PhysicsShape& a, PhysicsShape& b) {
    // The lower id goes first, so that a pair has one key whichever shape found the other.
    if (a.id > b.id) return Pair(b, a);
    if (!pairs.try_emplace({a.id, b.id}, a, b).second) return;
    a.partners.push_back(&b);
    b.partners.push_back(&a);
}

void Broadphase::Unpair(PhysicsShape& a, PhysicsShape& b) {
    pairs.erase(std::minmax(a.id, b.id));
    std::erase(a.partners, &b);
    std::erase(b.partners, &a);
}

}  // namespace kerbside
