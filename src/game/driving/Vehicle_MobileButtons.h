#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class CarController;
class SteeringWheel;
class Vehicle_UIController;

/// Feeds the bus's controller from the on-screen pedals and steering, every frame. It sits on the controls' panel.
class Vehicle_MobileButtons : public Component {
public:
    /// Set by each level, and cleared on the way to the menu.
    static inline Ref<CarController> carController;

    Ref<Vehicle_UIController> gasButton, leftButton, rightButton;
    /// The brake pedal.
    Ref<Vehicle_UIController> handbrakeButton;
    Ref<SteeringWheel> steeringWheel;
    Ref<Object> FPSCounter;

    float gasInput = 0, brakeInput = 0, handbrakeInput = 0;
    float leftInput = 0, rightInput = 0, steeringWheelInput = 0;
    /// The bus takes damage and can be repaired.
    bool Bus_Repair = false;

    /// 0 for a missing button.
    static float GetInput(Ref<Vehicle_UIController> button);

private:
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace kerbside
