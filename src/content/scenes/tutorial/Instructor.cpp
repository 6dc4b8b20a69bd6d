#include "content/scenes/tutorial/Instructor.h"

#include "content/kit/street/Path.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "game/driving/HUD.h"
#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Parking.h"
#include "game/level/Tutorials.h"
#include "game/level/UIManager.h"

namespace kerbside {
namespace {

/// In km/h.
constexpr float walkingPace = 3;
/// From the last bay, in metres.
constexpr float brakingDistance = 48;

}  // namespace

void Instructor::OnUpdate() {
    // The bus is gone while the menu loads.
    if (!GameManager::instance->player) return;
    const Advice advice = Advise();
    card->SetActive(!tutorial->tutorialPanel->IsActive());
    speech->text = advice.text;
    Parking::fillPercent = advice.progress;
    // The gas lesson is over once the brake is asked for, so that the card and the hand never say the opposite. A gear
    // change may start the pedal's hint again under a thumb that stayed on the gas.
    if (advice.asksForTheBrake) {
        tutorial->race->Get<Animator>()->SetEnabled(false);
        gasHand->SetActive(false);
    }
}

Instructor::Advice Instructor::Advise() const {
    const GameManager& game = *GameManager::instance;
    const HUD& hud = *HUD::instance;
    if (tutorial->FirstParkingPose->IsActive()) {
        if (hud.startEngine->IsActive()) return {"Welcome aboard! Tap the green button to start the engine.", 0.04f};
        if (hud.seatBelt->IsActive() && game.playerController->Speed() < walkingPace) {
            return {"Hear that purr? Now fasten your seat belt.", 0.1f};
        }
        return {"Hold the gas pedal, and roll straight into the green bay.", 0.2f};
    }
    if (tutorial->SecondParkingPose->IsActive()) {
        if (!game.isReverse) return {"The bay is behind you. Tap the gear lever for R.", 0.4f};
        return {"Hold the gas pedal, and back into the bay behind you.", 0.4f};
    }
    if (game.isReverse) return {"You are in reverse. Tap the gear lever for D to drive on.", 0.6f};
    if (tutorial->steeringTut->IsActive()) {
        const bool byWheel = UIManager::instance->SteeringTransform->IsActive();
        return {
            byWheel ? "A bend is coming. Drag the wheel round to steer." : "A bend is coming. Hold an arrow to steer.",
            0.65f};
    }
    if (FlatDistance(game.player->Position(), LevelManager::instance->parkingLocation->Position()) < brakingDistance) {
        return {"Nearly there! Slow down with the wide pedal, and park in the bay.", 0.88f, true};
    }
    return {"The road is yours. Follow the yellow arrows, nice and gently.", 0.7f};
}

}  // namespace kerbside
