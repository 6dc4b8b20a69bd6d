/*
 * Copies the pedals, arrows and wheel into the bus's controller on each update, while the settings
 * choose the mobile controls. Where the bus can be damaged, input above 0 also asks
 * `VehicleHealthSystem` for the repair panel, which it shows only at a health below 1.
 */
#include "game/driving/Vehicle_MobileButtons.h"

#include <algorithm>

#include "engine/vehicle/CarController.h"
#include "engine/vehicle/SteeringWheel.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/driving/VehicleHealth.h"
#include "game/driving/VehicleHealthSystem.h"
#include "game/driving/Vehicle_UIController.h"
#include "game/menu/Settings.h"

namespace kerbside {

float Vehicle_MobileButtons::GetInput(Ref<Vehicle_UIController> button) {
    return button ? button->input : 0;
}

void Vehicle_MobileButtons::OnEnable() {
    if (Settings::IsCounterOn) FPSCounter->SetActive(true);
    // Read once here, so a change of mode or of the remote switch counts from the next time the
    // panel is enabled.
    Bus_Repair = VehicleHealth::IsInPlay();
}

void Vehicle_MobileButtons::OnUpdate() {
    if (VehicleSettings::Instance().controllerType != VehicleSettings::ControllerType::Mobile) return;
    gasInput = GetInput(gasButton);
    brakeInput = GetInput(handbrakeButton);
    leftInput = GetInput(leftButton);
    rightInput = GetInput(rightButton);
    if (steeringWheel) steeringWheelInput = steeringWheel->Input();

    if (carController) {
        carController->gasInput = gasInput;
        carController->brakeInput = brakeInput;
        // Opposite arrows cancel out: right 0.8 and left 0.2 with the wheel at rest give 0.6. The
        // sum isn't limited here.
        carController->steerInput = rightInput - leftInput + steeringWheelInput;
        carController->handbrakeInput = handbrakeInput;
    }

    if (Bus_Repair && std::max({gasInput, brakeInput, steeringWheelInput, leftInput, rightInput}) > 0) {
        VehicleHealthSystem::instance->ShowRestoreVehicleAdPanel();
    }
}

}  // namespace kerbside
