#pragma once

#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsShape.h"

class btCollisionAlgorithm;
class btCollisionObject;
class btDispatcher;
class btPersistentManifold;

namespace kerbside {

/// Two shapes that are near each other, and what is known about how they meet. The `Broadphase` owns it.
class ShapePair {
public:
    enum class Role { Idle, Solid, Trigger };

    /// The older shape, and the newer.
    PhysicsShape& first;
    PhysicsShape& second;

    ShapePair(PhysicsShape& first, PhysicsShape& second) : first(first), second(second) {}
    ShapePair(const ShapePair&) = delete;
    ~ShapePair();

    Role GetRole() const { return role; }
    /// Works out afresh whether the two block each other, only notice each other, or neither.
    void ChooseRole(bool layersCollide);
    bool IsTouching() const { return touching; }
    Contact Describe() const;

    /// For a trigger pair.
    void TestOverlap();

    /// For a solid pair. `scenery` stands in for every body that the simulation does not move.
    void FindContacts(btDispatcher& narrowphase, const btCollisionObject& scenery);
    /// The contacts, if the solver has work to do on them.
    btPersistentManifold* ContactsToSolve();
    /// Shortens a move that would end so deep in the other shape that the way out is over it or through it.
    void PreventPlunge();

private:
    /// Has contact points in this step. A contact without them goes on while it is grazing.
    bool IsPressing() const;
    bool IsGrazing() const;
    /// Were the first shape moved by that much.
    float OverlapAfter(const btVector3& move) const;
    void RecordPoints();
    bool HasMovingBody() const;
    void WakeBodies();
    void ForgetContacts();

    Role role = Role::Idle;
    bool touching = false;
    /// The sums of both shapes' counts when they were last looked at.
    std::uint32_t seenMoves = 0;
    std::uint32_t seenJumps = 0;

    btDispatcher* dispatcher = nullptr;
    btCollisionAlgorithm* algorithm = nullptr;
    btPersistentManifold* manifold = nullptr;
    std::array<const btCollisionObject*, 2> solverBodies{};
    Vec3 relativeVelocity{0};
    /// From the last step that had any.
    std::array<ContactPoint, 4> points;
    int pointCount = 0;
};

}  // namespace kerbside
