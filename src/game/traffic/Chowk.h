#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// A timed crossing. In one phase it stops the cars that enter its trigger, and in the other it lets them go.
class Chowk : public Component {
public:
    /// True while cars may pass.
    bool isVertical = true;
    /// The length of each phase.
    Seconds maxTime = 10s;

private:
    void OnStart() override { time = maxTime; }
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    Seconds time{0};
};

}  // namespace kerbside
