/*
 * Drives a car towards `target` by steering its body in each physics step, or brakes it while
 * `canMove` is false or `currentState` is not `notBlocked`. A standing car counts down to a look
 * ahead and, if nothing is there, restores both fields itself. Reaching the target's trigger moves
 * `index` and `target` on round the loop.
 */
#include "game/traffic/TrafficMove.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace kerbside {
namespace {

constexpr float rollingDrag = 0.1f;
constexpr float brakingDrag = 6;
/// With its target more degrees than this to one side, a car goes at half speed.
constexpr float bendAngle = 20;
constexpr float blockerSight = 10;
constexpr float waypointSight = 100;

}  // namespace

void TrafficMove::SetTarget() {
    const auto hit =
        PhysicsWorld::Get().RayCast(trafficDetector->Position(), trafficDetector->Forward(), waypointSight, waypoint);
    if (hit) target = hit->collider->Owner();
}

void TrafficMove::OnCreate() {
    rb = Owner().Get<RigidBody>();
    hornSound = Owner().Get<AudioSource>();
    if (target) waypointManager = target->Parent()->Get<WaypointManager>();
}

void TrafficMove::OnStart() {
    // A car without a target switches itself off, since `waypointManager` is looked up through the
    // target.
    if (!target) return SetEnabled(false);
    index = target->SiblingIndex();
    canMove = true;
    currentLane = waypointManager->lane;
}

void TrafficMove::OnDisable() {
    if (rb) rb->drag = brakingDrag;
}

void TrafficMove::OnPhysicsStep() {
    if (canMove && currentState == CarState::notBlocked) {
        Drive();
    } else {
        StandStill();
    }
}

void TrafficMove::Drive() {
    const Object& car = Owner();
    const Vec3 moveDirection = target->Position() - car.Position();
    rb->drag = rollingDrag;
    rb->MoveRotation(Slerp(car.Rotation(), LookRotation(moveDirection), rotSpeed * Time::physicsStep));

    turning = AngleBetween(moveDirection, car.Forward()) > bendAngle;
    const float currentSpeed = turning ? moveSpeed / 2 : moveSpeed;
    // The velocity follows the car's nose, not the line to the target, so the car curves as it
    // turns. With a step of 0.02 seconds, a `moveSpeed` of 500 gives 10 metres a second, or 5 in a
    // bend.
    rb->SetVelocity(car.Forward() * (currentSpeed * Time::physicsStep) - axis::up * downForce);
}

void TrafficMove::StandStill() {
    rb->drag = brakingDrag;
    blockCheckTime -= Time::physicsStep;
    if (blockCheckTime >= 0) return;

    blockCheckTime = blockCheckInterval;
    if (currentState == CarState::blocked) HonkNowAndThen();
    if (IsWayBlocked()) return;
    // Both fields have to be restored, as `OnPhysicsStep` drives only when the two agree.
    currentState = CarState::notBlocked;
    canMove = true;
}

void TrafficMove::HonkNowAndThen() {
    constexpr float shortestPause = 6, longestPause = 8;
    hornTime -= Time::physicsStep;
    if (hornTime >= 0) return;
    hornTime = Random::Shared().Float(shortestPause, longestPause);
    hornSound->Play();
}

bool TrafficMove::IsWayBlocked() const {
    return playerClose || PhysicsWorld::Get().RayCast(trafficDetector->Position(), trafficDetector->Forward(),
                                                      blockerSight, trafficLayer);
}

void TrafficMove::PassWaypoint(Collider& reached) {
    // Once `target` has moved on, further calls from the same trigger fail this test, so a point
    // is not counted twice. In a loop of 4, index 3 leads to 0.
    if (!IsEnabled() || target != Ref<Object>(reached.Owner()) || !reached.HasTag(waypointTag)) return;
    const std::vector<Ref<Object>>& loop = waypointManager->wayPoints;
    index = (index + 1) % static_cast<int>(loop.size());
    target = loop[index];
}

}  // namespace kerbside
