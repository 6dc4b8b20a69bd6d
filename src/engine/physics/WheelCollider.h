#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// A sprung wheel that carries the body above it on a ray. Its object marks the hub of the vehicle at rest.
/// The ray ignores triggers and whatever the simulation moves. Disabled, the wheel carries nothing.
class WheelCollider : public Component {
public:
    float radius = 0.5f;
    /// How far the hub can rise above its place at rest.
    float suspensionTravel = 0.18f;
    /// The body's bounces a second, whatever its mass, and their damping, of which 1 leaves no overshoot.
    float springFrequency = 1.6f;
    float dampingRatio = 0.7f;
    /// The most force that the tyre passes to the ground, as a multiple of its load.
    float grip = 1.5f;

    /// Degrees; positive turns right.
    float steerAngle = 0;
    /// Newton metres.
    float motorTorque = 0;
    float brakeTorque = 0;

    /// Rises, steers and rolls with the wheel, starting from the pose that it was built with.
    Ref<Object> model;

    bool IsGrounded() const { return grounded; }
    /// Turns a minute; negative when rolling backwards.
    float Rpm() const;

private:
    friend class WheelSolver;

    int Order() const override { return engineOrder; }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool grounded = false;
    /// The hub's height above its place at rest.
    float lift = 0;
    /// Metres a second at the tread.
    float rollingSpeed = 0;

    Ref<Object> posedModel;
    Pose modelAtRest;
    float shownLift = 0;
    float shownRoll = 0;
};

}  // namespace kerbside
