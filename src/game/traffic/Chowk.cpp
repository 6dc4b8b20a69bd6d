/*
 * Swaps between two phases on a countdown and switches the drivers of cars in the trigger off or
 * on to match. Cars already inside when the stopping phase begins drive on, since only entering
 * stops them.
 */
#include "game/traffic/Chowk.h"

#include "engine/physics/Collider.h"
#include "game/traffic/TrafficMove.h"

namespace kerbside {
namespace {

void SetDriving(const Collider& car, bool driving) {
    if (car.HasTag(TrafficMove::carTag)) car.Owner().Get<TrafficMove>()->SetEnabled(driving);
}

}  // namespace

void Chowk::OnUpdate() {
    time -= Seconds(Time::Delta());
    if (time >= 0s) return;
    isVertical = !isVertical;
    time = maxTime;
}

void Chowk::OnTriggerEnter(Collider& other) {
    if (!isVertical) SetDriving(other, false);
}

// A stopped car does not enter again, so its release has to come from here.
void Chowk::OnTriggerStay(Collider& other) {
    if (isVertical) SetDriving(other, true);
}

}  // namespace kerbside
