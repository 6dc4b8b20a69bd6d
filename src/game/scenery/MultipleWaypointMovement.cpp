/*
 * Steers the object towards one child of the target after another in a routine that moves on a
 * frame at a time, until the last child is reached.
 */
#include "game/scenery/MultipleWaypointMovement.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace kerbside {

namespace {
constexpr float arrivalDistance = 2;
constexpr float framesPerSecond = 60;
}  // namespace

void MultipleWaypointMovement::SetArrayIndex(int index) {
    arrayIndex = index;
    // The old routine must end first, or two would steer the object and both advance arrayIndex.
    StopRoutines();
    Run(MoveToTarget());
}

void MultipleWaypointMovement::OnStart() {
    SetArrayIndex(0);
    if (!constantSpeed) Owner().Get<Animator>()->speed = Random::Shared().Float(0.7f, 1.2f);
}

Routine MultipleWaypointMovement::MoveToTarget() {
    Object& self = Owner();
    for (;; ++arrayIndex) {
        while (glm::distance(self.Position(), target->Child(arrayIndex).Position()) > arrivalDistance) {
            self.LookAt(target->Child(arrayIndex).Position());
            if (!isMovementBasedOnAnimation) {
                // The default speed of 0.1 gives 0.1 * 60 = 6 metres a second at any frame rate.
                self.SetPosition(self.Position() + self.Forward() * moveSpeed * Time::Delta() * framesPerSecond);
            }
            co_await NextFrame();
        }
        // Leaves before the increment, so arrayIndex stays on the last point.
        if (arrayIndex + 1 >= target->ChildCount()) break;
    }
    if (destroy) {
        self.Destroy();
    } else {
        SetEnabled(false);
    }
}

}  // namespace kerbside
