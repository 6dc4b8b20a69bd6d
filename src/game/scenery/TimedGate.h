#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

/// Doors across the road that open and shut by the clock. They never shut on a bus that is in the doorway, which is
/// the trigger on this object.
class TimedGate : public Component {
public:
    /// Each slides `travel` metres along its own X axis from its parent, where it is shut.
    std::vector<Ref<Object>> doors;
    float travel = 4;
    /// The first shows while a driver may go, and the second from a little before the doors shut.
    Ref<Object> goSignal, stopSignal;
    Seconds goTime = 4.5s, warningTime = 2s, shutTime = 3.5s;

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Seconds phase = 0s;
    /// From 0 to 1.
    float openness = 1;
    bool isOccupied = false;
};

}  // namespace kerbside
