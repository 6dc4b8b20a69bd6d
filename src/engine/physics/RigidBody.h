#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"

namespace kerbside {

class PhysicsBody;

/// The world axes along and about which a body may not move. Combine them with `|`.
enum class Constraints : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63,
};

constexpr Constraints operator|(Constraints a, Constraints b) {
    return static_cast<Constraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Hands its object to the simulation. The colliders on the object and below it are the body's shape.
/// The object has the simulated pose during a physics step, and one interpolated between steps for the rest of the
/// frame. Setting the object's pose teleports the body. All of it may be used while the object is switched off.
class RigidBody : public Component {
public:
    /// Kilograms.
    float mass = 1;
    /// In the object's space; without one, the middle of the solid colliders.
    std::optional<Vec3> centerOfMass;
    /// The share of its speed and of its spin that the body loses in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    Constraints constraints = Constraints::None;

    explicit RigidBody(float mass = 1);
    ~RigidBody() override;

    /// A kinematic body is moved only by code. It has no velocity, but it still blocks others and sets off triggers.
    bool IsKinematic() const;
    void SetKinematic(bool kinematic);

    /// Of the centre of mass, in metres a second.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// In radians a second, about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    /// Newtons, for the length of the next step.
    void AddForce(Vec3 force);
    /// Turns the body in the next step, whatever its constraints; unlike a teleport, the turn is drawn interpolated.
    void MoveRotation(Quat rotation);

    /// A body that has come to rest costs nothing until something disturbs it.
    bool IsSleeping() const;

private:
    int Order() const override { return engineOrder; }
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<PhysicsBody> body;
};

}  // namespace kerbside
