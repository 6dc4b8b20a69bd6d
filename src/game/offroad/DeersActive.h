#pragma once

#include "engine/animation/Animator.h"
#include "game/offroad/DeerMove.h"

namespace kerbside {

/// Sets a herd running after a while. The animals are its object's children, all but the last, which is their goal.
class DeersActive : public Component {
public:
    Seconds timeToActive = 10s;

    void ActivateDeerSquad() {
        for (int child = 0; child < Owner().ChildCount() - 1; ++child) {
            const Object& deer = Owner().Child(child);
            deer.Get<DeerMove>()->SetEnabled(true);
            deer.Get<Animator>()->SetBool("move", true);
        }
        Destroy();
    }

private:
    void OnUpdate() override {
        timeToActive -= Seconds(Time::Delta());
        if (timeToActive <= 0s) ActivateDeerSquad();
    }
};

}  // namespace kerbside
