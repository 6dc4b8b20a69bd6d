#pragma once

#include "engine/ui/Control.h"

namespace kerbside {

/// A pedal or a steering arrow. Its input swells while it is held and fades once it is let go.
class Vehicle_UIController : public Control {
public:
    /// From 0 to 1.
    float input = 0;
    bool pressing = false;

    void OnPointerDown() { OnPress(true); }
    void OnPointerUp() { OnPress(false); }
    void OnPress(bool isPressed) { pressing = isPressed; }
    /// The brake pedal's lamps and hiss.
    void LightsOnBrake(bool press);

private:
    void OnPress(const PointerEvent&) override { OnPointerDown(); }
    void OnRelease(const PointerEvent&) override { OnPointerUp(); }
    void OnUpdate() override;
    void OnDisable() override;

    bool PlayedBrakeSound = false;
};

}  // namespace kerbside
