/*
 * Turns a repeating clock into door openness, and picks the signal from both. The trigger
 * callbacks set a flag that the update reads.
 */
#include "game/scenery/TimedGate.h"

#include "engine/physics/Collider.h"

namespace kerbside {
namespace {

constexpr Seconds slidingTime = 1.2s;
/// A bus fits through doors that are this far open.
constexpr float passable = 0.4f;

}  // namespace

void TimedGate::OnUpdate() {
    const Seconds elapsed(Time::Delta());
    phase += elapsed;
    if (phase > goTime + warningTime + shutTime) phase = 0s;

    // By default the doors open until 6.5 s and shut until 10 s. An occupied doorway reopens them
    // only while they are more than 0.4 open.
    const bool isOpening = phase < goTime + warningTime || (isOccupied && openness > passable);
    openness = Clamp01(openness + (isOpening ? elapsed : -elapsed) / slidingTime);
    for (const Ref<Object>& door : doors) door->SetLocalPosition(axis::right * travel * openness);

    const bool mayGo = phase < goTime && openness > passable;
    goSignal->SetActive(mayGo);
    stopSignal->SetActive(!mayGo);
}

void TimedGate::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) isOccupied = true;
}

void TimedGate::OnTriggerExit(Collider& other) {
    if (other.HasTag("Player")) isOccupied = false;
}

}  // namespace kerbside
