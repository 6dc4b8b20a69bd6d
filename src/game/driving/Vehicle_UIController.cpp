/*
 * Ramps a control's input up and down over time, and works the lamps and sound of the brake.
 */
#include "game/driving/Vehicle_UIController.h"

#include "engine/vehicle/VehicleSettings.h"
#include "game/garage/BusProperties.h"
#include "game/level/PlayerBus.h"
#include "game/sound/AudioManager.h"

namespace kerbside {

void Vehicle_UIController::OnUpdate() {
    const VehicleSettings& settings = VehicleSettings::Instance();
    // With a sensitivity of 2, a frame of 0.02 s adds 0.04, so a full press takes half a second.
    input = Clamp01(input + Time::Delta() * (pressing ? settings.UIButtonSensitivity : -settings.UIButtonGravity));
}

void Vehicle_UIController::OnDisable() {
    input = 0;
    pressing = false;
}

void Vehicle_UIController::LightsOnBrake(bool press) {
    playerBus::Properties().TurnBackLightsOn(press);
    // A repeated call with the same state stops here, so the sound isn't started afresh.
    if (std::exchange(PlayedBrakeSound, press) == press) return;
    AudioManager& audio = *AudioManager::Instance();
    if (press) {
        audio.PlaySfx(Clip(&AudioClips::brakes));
    } else {
        audio.StopSfx();
    }
}

}  // namespace kerbside
