/*
 * Polls the crossing's `isVertical` every frame: a change switches the lamps, and a change to
 * false also starts one walking routine for each person. Those walks run on their own, so the
 * polling loop does not wait for them to end.
 */
#include "content/city/CrossingWarden.h"

#include "engine/animation/Animator.h"
#include "game/passengers/PassengerState.h"
#include "game/traffic/Chowk.h"

namespace kerbside {

Routine CrossingWarden::Alternate() {
    while (true) {
        const bool go = crossing->isVertical;
        ShowLights(go);
        if (!go) {
            for (const Ref<Object>& person : people) Run(WalkOver(person));
        }
        while (crossing->isVertical == go) co_await NextFrame();
    }
}

void CrossingWarden::ShowLights(bool go) {
    for (const Ref<Object>& light : goLights) light->SetActive(go);
    for (const Ref<Object>& light : stopLights) light->SetActive(!go);
}

Routine CrossingWarden::WalkOver(Ref<Object> person) {
    constexpr float walkingSpeed = 1.7f;
    const Ref<Animator> animator = person->Get<Animator>();
    // Only x is mirrored, in the crossing's own frame: from x = 8 a person heads for x = -8, and
    // the next walk leads back.
    const Vec3 farKerb = person->LocalPosition() * Vec3(-1, 1, 1);
    animator->SetFloat(passengerState::parameter, passengerState::walking);
    // The exact comparison needs the last step to land on `farKerb` itself.
    while (person->LocalPosition() != farKerb) {
        const float step = walkingSpeed * animator->speed * Time::Delta();
        person->SetLocalPosition(MoveTowards(person->LocalPosition(), farKerb, step));
        co_await NextFrame();
    }
    person->SetLocalRotation(person->LocalRotation() * Euler(0, 180, 0));
    animator->SetFloat(passengerState::parameter, passengerState::standing);
}

}  // namespace kerbside
