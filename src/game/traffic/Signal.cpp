/*
 * Keeps the colour flags and the lamps of one light in step, along with a list of the cars at it.
 * Car detectors that enter or leave the trigger edit the list; turning green empties it and
 * updates the cars' states.
 */
#include "game/traffic/Signal.h"

#include "engine/physics/Collider.h"
#include "game/traffic/TrafficDetector.h"
#include "game/traffic/TrafficMove.h"

namespace kerbside {
namespace {

/// Empty for anything but a car's detector.
Ref<TrafficMove> CarOf(const Collider& detector) {
    if (!detector.HasTag(TrafficDetector::detectorTag)) return {};
    return detector.Owner().GetInParents<TrafficMove>();
}

}  // namespace

void Signal::TurnLightsOn(std::string_view color) {
    red = color == "red";
    orange = color == "orange";
    green = color == "green";
    redLights->SetActive(red);
    orangeLights->SetActive(orange);
    greenLights->SetActive(green);
    if (green) ChangeCarState();
}

void Signal::ChangeCarState() {
    // A car that still has something in front becomes `blocked` instead of free. The list is
    // emptied first, so a car is handled once for each time it joins.
    for (const Ref<TrafficMove>& car : std::exchange(currentCars, {})) {
        if (car) car->currentState = car->blockCounter > 0 ? CarState::blocked : CarState::notBlocked;
    }
}

void Signal::OnTriggerEnter(Collider& other) {
    if (const Ref<TrafficMove> car = CarOf(other)) currentCars.push_back(car);
}

void Signal::OnTriggerExit(Collider& other) {
    if (const Ref<TrafficMove> car = CarOf(other)) std::erase(currentCars, car);
}

}  // namespace kerbside
