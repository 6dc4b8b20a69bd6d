/*
 * Walks a body round sibling points with a routine that ends each leg by starting the next through
 * `SetArrayIndex`, wrapping from the last point to the first.
 */
#include "game/passengers/PedestrianMovement.h"

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace kerbside {
namespace {

constexpr float arrivalDistance = 2;
constexpr float sightDistance = 500;

}  // namespace

void PedestrianMovement::SetArrayIndex(int index) {
    target = target->Parent()->Child(index);
    arrayIndex = index;
    hasSetOff = true;
    // Without this, two routines would move the body at once.
    walk.Stop();
    walk = Run(MoveToTarget());
}

void PedestrianMovement::SetTarget() {
    const auto hit = PhysicsWorld::Get().RayCast(Owner().Position(), Owner().Forward(), sightDistance, waypoint);
    // A miss keeps the present target.
    if (hit) target = hit->collider->Owner();
}

Routine PedestrianMovement::MoveToTarget() {
    Object& body = Owner();
    // Always taking a frame keeps a loop whose points all lie close together from being walked without end.
    do {
        body.LookAt(target->Position());
        if (!isMovementBasedOnAnimation) {
            // At 0.02 this gives 1.2 metres a second, whatever the frame rate.
            body.SetPosition(body.Position() + body.Forward() * (moveSpeed * Time::Delta() * Clock::framesPerSecond));
        }
        co_await NextFrame();
    } while (glm::distance(body.Position(), target->Position()) > arrivalDistance);
    // This stops the routine that calls it, so nothing may follow.
    SetArrayIndex((arrayIndex + 1) % target->Parent()->ChildCount());
}

}  // namespace kerbside
