#pragma once

#include "engine/physics/Collider.h"
#include "game/traffic/Signal.h"

namespace kerbside {

/// On the bus in the city: tells the cars behind whether it stands at a red light.
class PlayerTrafficDetector : public Component {
public:
    bool waiting = false;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(Signal::signalTag) && other.Owner().Get<Signal>()->red) waiting = true;
    }
    void OnTriggerExit(Collider& other) override {
        if (other.HasTag(Signal::signalTag)) waiting = false;
    }
};

}  // namespace kerbside
