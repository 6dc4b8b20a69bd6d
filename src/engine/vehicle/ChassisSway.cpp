#include "engine/vehicle/ChassisSway.h"

#include "engine/physics/BodyJoint.h"
#include "engine/physics/RigidBody.h"

namespace kerbside {

namespace {

/// Radians a second, and a damping that leaves one soft swing back.
constexpr float swayFrequency = 7;
constexpr float swayDamping = 0.55f;
/// The spring is stable for steps up to this long, in seconds.
constexpr float longestStep = 0.05f;

}  // namespace

void ChassisSway::OnEnable() {
    if (body) lastVelocity = body->Velocity();
}

void ChassisSway::OnDisable() {
    wantedTilt = tilt = tiltSpeed = Vec2(0);
    Owner().SetLocalRotation(noRotation);
}

void ChassisSway::OnPhysicsStep() {
    const Vec3 change = body->Velocity() - std::exchange(lastVelocity, body->Velocity());
    const Vec3 acceleration = glm::inverse(body->Owner().Rotation()) * change / Time::physicsStep;
    wantedTilt = {-acceleration.z * pitchPerAcceleration, acceleration.x * rollPerAcceleration};
}

void ChassisSway::OnUpdate() {
    const float step = std::min(Time::Delta(), longestStep);
    const Vec2 pull = (joint->Allowed(wantedTilt) - tilt) * (swayFrequency * swayFrequency);
    tiltSpeed += (pull - tiltSpeed * (2 * swayDamping * swayFrequency)) * step;
    tilt += tiltSpeed * step;
    Owner().SetLocalRotation(Euler(tilt.x, 0, tilt.y));
}

}  // namespace kerbside
