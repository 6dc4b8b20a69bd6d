#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class BodyJoint;
class RigidBody;

/// Leans its object, and so the bodywork below it, out of bends and into braking, as far as the joint allows.
/// It is only for the eye: the vehicle handles the same without it.
class ChassisSway : public Component {
public:
    Ref<RigidBody> body;
    Ref<BodyJoint> joint;
    /// Degrees for each metre a second squared.
    float pitchPerAcceleration = 0.13f;
    float rollPerAcceleration = 0.35f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    Vec3 lastVelocity{0};
    /// Pitch (x) and roll (y), in degrees.
    Vec2 wantedTilt{0};
    Vec2 tilt{0};
    Vec2 tiltSpeed{0};
};

}  // namespace kerbside
