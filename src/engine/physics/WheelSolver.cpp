#include "engine/physics/WheelSolver.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/WheelCollider.h"

namespace kerbside {

namespace {

constexpr float step = Time::physicsStep;
constexpr int rounds = 10;
/// The least cosine between the ground's normal and the vehicle's up. Anything steeper is a wall.
constexpr float leastFooting = 0.5f;
/// Tyre forces act this share of the way from the ground up to the centre of mass, so that they hardly tip the body.
constexpr float tyreForceLift = 0.8f;
/// The share of its grip that a tyre keeps sideways while a wall pushes on its end of the body and the wheels are
/// driven. A vehicle that has met something at a slant slides along it and can steer off it, where full grip would pin
/// it there; left alone, it stands where it is, on a slope too.
constexpr float pressedSideGrip = 0.05f;
/// How fast, in metres a second, a body that has sunk past its bump stops is lifted out at most.
constexpr float bumpStopRecovery = 0.5f;

float AngularFrequency(const WheelCollider& wheel) {
    return 2 * pi * wheel.springFrequency;
}

/// How far the hub hangs below its place at rest when the spring carries nothing.
float Droop(const WheelCollider& wheel) {
    return PhysicsWorld::gravity / (AngularFrequency(wheel) * AngularFrequency(wheel));
}

}  // namespace

void WheelSolver::Solve() {
    for (WheelCollider* wheel : body.wheels) Stand(*wheel);
    for (const Push& push : pushes) body.rigid.applyImpulse(push.impulse, push.arm);
    for (int round = 0; round < rounds; ++round) {
        for (Row& row : rows) Relax(row);
    }
}

void WheelSolver::Stand(WheelCollider& wheel) {
    const Object& hub = wheel.Owner();
    const btVector3 up = ToBullet(hub.Up());
    const float length = wheel.suspensionTravel + wheel.radius + Droop(wheel);
    const btVector3 top = ToBullet(hub.Position()) + up * wheel.suspensionTravel;
    const auto hit = simulation.Cast({top, top - up * length}, [&](const PhysicsShape& shape) {
        return shape.GetBody() != &body && !shape.DynamicBody() && !shape.collider.isTrigger &&
               simulation.LayersCollide(hub.layer, shape.object.layer);
    });

    wheel.grounded = hit && hit->crossing.normal.dot(up) > leastFooting;
    const float reach = wheel.grounded ? length * hit->crossing.fraction : length;
    wheel.lift = wheel.suspensionTravel + wheel.radius - reach;
    if (body.IsKinematic() || body.component.constraints == Constraints::FreezeAll) {
        // A vehicle on show may have no floor under it, and its wheels must not hang through the one that is drawn.
        if (!wheel.grounded) wheel.lift = 0;
        wheel.rollingSpeed = 0;
        return;
    }
    if (!wheel.grounded) return;

    const btVector3& normal = hit->crossing.normal;
    const btVector3 arm = top - up * reach - body.rigid.getCenterOfMassPosition();
    const float load = AddSuspension(wheel, normal, arm);
    AddTyre(wheel, normal, arm - normal * (arm.dot(normal) * tyreForceLift), load);
}

float WheelSolver::AddSuspension(const WheelCollider& wheel, const btVector3& normal, const btVector3& arm) {
    // The damper feels the body's motion, not the ground's shape, so a kerb is no hammer blow.
    const float risingSpeed = SpeedBeforeGravity(arm, normal);
    const float frequency = AngularFrequency(wheel);
    const float spring = frequency * frequency * (std::min(wheel.lift, wheel.suspensionTravel) + Droop(wheel));
    const float damper = 2 * wheel.dampingRatio * frequency * risingSpeed;
    const float carriedMass = body.rigid.getMass() / static_cast<float>(body.wheels.size());
    const float impulse = carriedMass * std::max(spring - damper, 0.0f) * step;
    pushes.push_back({normal * impulse, arm});

    const float stopSpeed = std::min((wheel.lift - wheel.suspensionTravel) / step, bumpStopRecovery);
    rows.push_back({.direction = normal, .arm = arm, .least = 0, .most = BT_LARGE_FLOAT, .wantedSpeed = stopSpeed});
    return impulse;
}

void WheelSolver::AddTyre(WheelCollider& wheel, const btVector3& normal, const btVector3& arm, float load) {
    const btVector3 axle = ToBullet(wheel.Owner().Rotation() * Euler(0, wheel.steerAngle, 0) * axis::right);
    const btVector3 ahead = axle.cross(normal).normalized();
    const float grip = wheel.grip * load;
    const float sideGrip = IsPressedNear(wheel) ? grip * pressedSideGrip : grip;
    const float drive = std::clamp(wheel.motorTorque / wheel.radius * step, -grip, grip);
    const float brake = std::clamp(wheel.brakeTorque / wheel.radius * step, 0.0f, grip);

    pushes.push_back({ahead * drive, arm});
    rows.push_back({.direction = normal.cross(ahead), .arm = arm, .least = -sideGrip, .most = sideGrip});
    rows.push_back({.direction = ahead, .arm = arm, .least = -brake, .most = brake});
    wheel.rollingSpeed = SpeedBeforeGravity(arm, ahead);
}

bool WheelSolver::IsPressedNear(const WheelCollider& wheel) const {
    const auto isDriven = [](const WheelCollider* each) { return each->motorTorque != 0; };
    if (body.pressedAt.empty() || std::ranges::none_of(body.wheels, isDriven)) return false;
    const btVector3 center = body.rigid.getCenterOfMassPosition();
    const btVector3 forward = body.rigid.getWorldTransform().getBasis().getColumn(2);
    const float hub = (ToBullet(wheel.Owner().Position()) - center).dot(forward);
    return std::ranges::any_of(body.pressedAt,
                               [&](const btVector3& point) { return (point - center).dot(forward) * hub > 0; });
}

void WheelSolver::Relax(Row& row) {
    btRigidBody& rigid = body.rigid;
    const btVector3 leverage = row.arm.cross(row.direction);
    const float yield = rigid.getInvMass() + leverage.dot(rigid.getInvInertiaTensorWorld() * leverage);
    const float wanted = row.impulse + (row.wantedSpeed - SpeedAt(row.arm, row.direction)) / yield;
    const float allowed = std::clamp(wanted, row.least, row.most);
    rigid.applyImpulse(row.direction * (allowed - row.impulse), row.arm);
    row.impulse = allowed;
}

float WheelSolver::SpeedAt(const btVector3& arm, const btVector3& direction) const {
    return body.rigid.getVelocityInLocalPoint(arm).dot(direction);
}

float WheelSolver::SpeedBeforeGravity(const btVector3& arm, const btVector3& direction) const {
    const float fallen =
        body.component.useGravity ? PhysicsWorld::gravity * step * body.rigid.getLinearFactor().y() : 0;
    return SpeedAt(arm, direction) + fallen * direction.y();
}

}  // namespace kerbside
