/*
 * Triggers the run animation first and enables the waypoint movement 0.15 seconds later, so that
 * component must start out disabled for the delay to show.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "game/scenery/MultipleWaypointMovement.h"

namespace kerbside {

/// Sets the panther off along its path.
class TwentySecondLevel : public Component {
public:
    Ref<Animator> pantherAnimator;

    void SetRunAnimation() {
        pantherAnimator->Trigger("run");
        Schedule(*this, &TwentySecondLevel::Run, 0.15s);
    }
    void Run() { pantherAnimator->Owner().Get<MultipleWaypointMovement>()->SetEnabled(true); }
};

}  // namespace kerbside
