/*
 * Runs its checks in a fixed order each frame: lost target, delay, arrival, and only then a turn
 * and a step. A target that disappears therefore removes the animal even while it waits.
 */
#include "game/offroad/DeerMove.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace kerbside {

namespace {
constexpr float arrivalDistance = 2;
}

void DeerMove::OnStart() {
    if (!constantSpeed) Owner().Get<Animator>()->speed = Random::Shared().Float(1, 1.5f);
}

void DeerMove::OnUpdate() {
    Object& animal = Owner();
    if (!target) return animal.Destroy();
    if (delayStart) {
        delay -= Seconds(Time::Delta());
        // The frame that ends the delay still returns, so movement starts on the next.
        delayStart = delay > 0s;
        return;
    }
    if (glm::distance(animal.Position(), target->Position()) <= arrivalDistance) return animal.Destroy();
    animal.LookAt(target->Position());
    animal.SetPosition(animal.Position() + animal.Forward() * speed * Time::Delta());
}

}  // namespace kerbside
