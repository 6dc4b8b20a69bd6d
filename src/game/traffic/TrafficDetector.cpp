/*
 * Turns what enters a car's front trigger into the state that its `TrafficMove` acts on. A signal
 * sets only the state; a car or the bus also clears `canMove` and raises `blockCounter`. Leaving
 * lowers the count, but `canMove` stays false until the car's own periodic look finds the way
 * clear.
 */
#include "game/traffic/TrafficDetector.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/traffic/PlayerTrafficDetector.h"
#include "game/traffic/Signal.h"
#include "game/traffic/TrafficMove.h"

namespace kerbside {
namespace {

bool IsBus(const Object& object) {
    return object.HasTag("Player");
}

bool IsBlocker(const Object& object) {
    return object.HasTag(TrafficMove::carTag) || IsBus(object);
}

CarState StateBehind(bool blockerIsWaiting) {
    return blockerIsWaiting ? CarState::waiting : CarState::blocked;
}

}  // namespace

void TrafficDetector::OnStart() {
    traffic = Owner().GetInParents<TrafficMove>();
}

void TrafficDetector::OnTriggerEnter(Collider& other) {
    if (!traffic || !IsEnabled()) return;
    if (other.HasTag(Signal::signalTag)) {
        traffic->currentState = other.Owner().Get<Signal>()->green ? CarState::notBlocked : CarState::waiting;
    } else if (IsBlocker(other.Owner())) {
        StopBehind(other.Owner());
    }
}

void TrafficDetector::StopBehind(const Object& blocker) {
    traffic->canMove = false;
    ++traffic->blockCounter;
    // Tested before the state changes below, so a car that was already waiting or blocked does not
    // honk here.
    if (traffic->currentState == CarState::notBlocked) traffic->hornSound->Play();

    if (IsBus(blocker)) {
        traffic->playerClose = true;
        if (const auto bus = blocker.GetInParents<PlayerTrafficDetector>()) {
            traffic->currentState = StateBehind(bus->waiting);
        }
    } else if (const auto car = blocker.Get<TrafficMove>()) {
        // In this way `waiting` passes from car to car down the queue at a red light.
        traffic->currentState = StateBehind(car->currentState == CarState::waiting);
    }
}

void TrafficDetector::OnTriggerExit(Collider& other) {
    if (!traffic || !IsEnabled() || !IsBlocker(other.Owner())) return;
    if (IsBus(other.Owner())) traffic->playerClose = false;
    // With two blockers inside, the first to leave gives 1 and the state stays; the second gives 0
    // and clears it.
    traffic->blockCounter = std::max(traffic->blockCounter - 1, 0);
    if (traffic->blockCounter == 0) traffic->currentState = CarState::notBlocked;
}

}  // namespace kerbside
