#pragma once

namespace kerbside {

/// What the controls of every vehicle share.
struct VehicleSettings {
    /// Who writes the car controller's inputs: some code of the scene's own, or the touch controls.
    enum class ControllerType { Custom, Mobile };

    static VehicleSettings& Instance() {
        static VehicleSettings settings;
        return settings;
    }

    ControllerType controllerType = ControllerType::Custom;
    /// Off, the on-screen steering wheel gives no input.
    bool useSteeringWheel = true;
    /// How much of its full input a pedal or arrow gains in a second while pressed, and loses once let go. The two are
    /// alike and quick, so that what an arrow steers grows with how long it is held, a short tap included.
    float UIButtonSensitivity = 6;
    float UIButtonGravity = 6;
};

}  // namespace kerbside
