#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

class TrafficMove;

/// The traffic light of one approach to a junction. It is on the trigger at which cars stop, and its `SignalSystem`
/// changes its colour.
class Signal : public Component {
public:
    static constexpr const char* signalTag = "Signal";

    Ref<Object> greenLights, orangeLights, redLights;
    bool red = false, green = false, orange = false;
    /// The cars whose detectors are inside the trigger.
    std::vector<Ref<TrafficMove>> currentCars;

    /// "red", "orange" or "green".
    void TurnLightsOn(std::string_view color);
    /// Releases the queue.
    void ChangeCarState();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace kerbside
