/*
 * Moves a walker along the children of a path, one routine for each point. Arriving either sets
 * off for the next point or, at the path's end, seats the walker or sends it along the bus's
 * leaving path. A path must be set before walking starts, or the request is ignored.
 */
#include "game/passengers/CharacterMove.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/passengers/PassengerState.h"
#include "game/passengers/Passengers.h"

namespace kerbside {
namespace {

constexpr float arrivalDistance = 0.5f;

}  // namespace

void CharacterMove::OnCreate() {
    moveSpeed = Random::Shared().Float(minSpeed, maxSpeed);
}

void CharacterMove::OnEnable() {
    SetState(passengerState::standing);
}

void CharacterMove::OnStart() {
    // Somebody who was seated from the outset starts only on getting off, and has a door by then.
    if (!walk.IsRunning()) targetParent = Passengers::OfPlayer().ReturnTarget();
}

void CharacterMove::SetState(float state) {
    animator->SetFloat(passengerState::parameter, state);
}

void CharacterMove::SetArrayIndex(int index) {
    if (!targetParent || targetParent->ChildCount() == 0) return;
    // On a path of three points, an index of 5 becomes 2.
    arrayIndex = std::clamp(index, 0, targetParent->ChildCount() - 1);
    target = targetParent->Child(arrayIndex);
    // Two walks at once would both move the walker, so the old one ends first.
    walk.Stop();
    walk = Run(MoveToTarget());
}

void CharacterMove::StartMoving() {
    SetArrayIndex(0);
    SetState(passengerState::walking);
}

Routine CharacterMove::MoveToTarget() {
    // Always taking a frame keeps a path whose points all lie close together from being walked without end.
    do {
        Step();
        co_await NextFrame();
    } while (glm::distance(Owner().Position(), target->Position()) > arrivalDistance);
    // Comes last, since it may replace this walk with a new one.
    Arrive();
}

void CharacterMove::Step() {
    Object& walker = Owner();
    // Height is dropped so that the walker turns without tilting, though the move itself still
    // follows slopes.
    const Vec3 direction = (target->Position() - walker.Position()) * Vec3(1, 0, 1);
    walker.SetPosition(MoveTowards(walker.Position(), target->Position(), moveSpeed * Time::Delta()));
    // A point straight above or below gives no heading to turn to.
    if (Normalized(direction) == Vec3(0)) return;
    walker.SetRotation(LookRotation(RotateTowards(walker.Forward(), direction, rotateSpeed * Time::Delta())));
}

void CharacterMove::Arrive() {
    if (arrayIndex + 1 < targetParent->ChildCount()) return SetArrayIndex(arrayIndex + 1);

    Passengers& bus = Passengers::OfPlayer();
    if (bus.passengersBoarding) return bus.PassengerSit(Owner());
    // At the end of this path the walker comes here again and starts over from its first point.
    targetParent = bus.target;
    SetArrayIndex(0);
}

}  // namespace kerbside
