#pragma once

#include "engine/physics/ShapeForm.h"

namespace kerbside {

class PhysicsBody;

/// The simulated side of a live `Collider`, which owns it: a form at the place of the collider's object.
class PhysicsShape {
public:
    Collider& collider;
    Object& object;
    /// Counts up as shapes are made. Whatever must not depend on addresses goes by it.
    const std::uint32_t id;
    /// Its place in the simulation's list.
    std::size_t slot = 0;
    /// Its entry in the broadphase, and the shapes that it is paired with there.
    btDbvtNode* leaf = nullptr;
    std::vector<PhysicsShape*> partners;

    PhysicsShape(Collider& collider, std::uint32_t id);

    /// Whether the object may have moved since the last `Follow`.
    bool IsStale() const { return !form || followedVersion != object.PoseVersion(); }
    bool HasForm() const { return form != nullptr; }
    /// Has the next `Follow` make the shape anew.
    void Invalidate() { form.reset(); }
    /// Takes the object's pose and scale. False when they turn out to be the same.
    bool Follow();
    /// Notes that the last move was not the simulation's own, which makes the known contact points worthless.
    void NoteJump() { ++jumps; }
    std::uint32_t Moves() const { return moves; }
    std::uint32_t Jumps() const { return jumps; }

    PhysicsBody* GetBody() const { return body; }
    void SetBody(PhysicsBody* newBody);
    /// Null unless the simulation moves the body.
    PhysicsBody* DynamicBody() const;
    /// How far the shape is about to go in this step.
    btVector3 Travel() const;

    // These need a `Follow` first.
    const ShapeForm& GetForm() const { return *form; }
    const btTransform& Placement() const { return placement; }
    const btDbvtVolume& Bounds() const { return bounds; }

private:
    std::uint32_t followedVersion = 0;
    std::unique_ptr<ShapeForm> form;
    PhysicsBody* body = nullptr;
    Pose pose;
    Vec3 scale{1};
    btTransform placement;
    btDbvtVolume bounds;
    std::uint32_t moves = 0;
    std::uint32_t jumps = 0;
};

}  // namespace kerbside
