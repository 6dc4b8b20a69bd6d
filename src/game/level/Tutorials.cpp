/*
 * Runs the tutorial as a series of holds and releases. A step freezes the bus, shows the hint and
 * remembers a method, and the next tap on the gear lever runs that method. OnStart connects the
 * lever, without which no hold would end. The final step freezes the bus for good, waits while the
 * camera shows it parked, and then puts up the completion panel, from which the chosen level is
 * loaded.
 */
#include "game/level/Tutorials.h"

#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "game/camera/Orbit.h"
#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Parking.h"
#include "game/level/PlayerBus.h"
#include "game/level/UIManager.h"
#include "game/shell/Ads.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {
namespace {

constexpr int gearButtonChild = 1;
constexpr Seconds parkingViewTime = 5.5s;

void FreezeBus() {
    playerBus::Body().constraints = Constraints::FreezeAll;
}

void LookFromBehind() {
    // The index is set along with the camera, so that the camera button steps on from this angle.
    UIManager::instance->CameraIndex = Orbit::chase;
    Orbit::instance->ChangeCameraAngle(Orbit::chase);
}

}  // namespace

bool Tutorials::IsPlaying() {
    return Scenes::ActiveName() == "Tutorial";
}

void Tutorials::OnStart() {
    // In the built modes the interface manager leaves the HUD to their own scenes.
    UIManager& ui = *UIManager::instance;
    // Must come before the next line, which needs HUDPanel: the interface manager skips this
    // lookup at creation in the userCreative mode.
    ui.Delaycamactive();
    ui.HUDPanel->SetActive(true);

    LookFromBehind();
    // The camera and gear buttons come back in TurnReverseTutorialOn, when the lesson first needs
    // them.
    for (const Ref<Object>& control : {respawnBtn, cameraChangeBtn, gearChangeBtn}) control->SetActive(false);
    ui.TutorialUIOff();
    race->Get<Animator>()->SetEnabled(true);
    GameManager::AddPointerEvent(*race->Get<PointerEvents>(), GameManager::PointerEventType::Down, *race, false);
    gearChangeBtn->Child(gearButtonChild).Get<Button>()->clicked.Connect(*this, &Tutorials::GearChanged);
}

void Tutorials::TurnReverseTutorialOn() {
    FirstParkingPose->SetActive(false);
    for (const Ref<Object>& shown : {cameraChangeBtn, SecondParkingPose, gearChangeBtn}) shown->SetActive(true);
    // The lever sorts by a canvas of its own, since it has to be tapped while the hint panel
    // covers the controls.
    gearChangeBtn->GetOrAdd<Canvas>().sortOrder = 1;
    WaitForGear(&Tutorials::DriveOn);
    GameManager::instance->SpeedChange();
}

void Tutorials::TurnSteeringStuffOn() {
    for (const Ref<Object>& object : nonSteeringObjects) object->SetActive(false);
    for (const Ref<Object>& object : steeringObjects) object->SetActive(true);
    steeringBtn->GetOrAdd<PointerEvents>().down.Connect(*this,
                                                        [this](const PointerEvent&) { steeringTut->SetActive(false); });
    WaitForGear(&Tutorials::DriveOnWithSteering);
}

void Tutorials::WaitForGear(Step step) {
    FreezeBus();
    tutorialPanel->SetActive(true);
    reverseHandTut->SetActive(true);
    // Only one step can be pending, so a further wait replaces the one before it.
    afterGearChange = step;
}

void Tutorials::GearChanged() {
    // The step is cleared before it runs, so each hold is released once and a step could itself
    // set up the next wait. With nothing pending, a tap does nothing here.
    if (const Step step = std::exchange(afterGearChange, nullptr)) (this->*step)();
}

void Tutorials::DriveOn() {
    tutorialPanel->SetActive(false);
    reverseHandTut->SetActive(false);
    playerBus::Body().constraints = Constraints::None;
    race->Get<Animator>()->SetEnabled(true);
}

void Tutorials::DriveOnWithSteering() {
    DriveOn();
    steeringBtn->Parent()->SetActive(true);
    // Brings back the wheel or the arrows, whichever is stored, after TutorialUIOff hid both at
    // the start.
    UIManager::instance->StartUpControl();
    LookFromBehind();
    GameManager::instance->SpeedChange();
}

void Tutorials::TutorialComplete() {
    FreezeBus();
    // From here on the back key no longer opens the pause panel, which would otherwise be possible
    // during the parked view.
    Parking::levelEnded = true;
    Orbit::instance->ChangeCameraAngle(Orbit::parking);
    Schedule(*this, &Tutorials::VehicleParkedTutorial, parkingViewTime);
}

void Tutorials::VehicleParkedTutorial() {
    // The exchange lets the event and the ad through once for this component, even if the method
    // runs again; the lines after the block run each time.
    if (!std::exchange(isShowAdsOnComplete, true)) {
        FirebaseAnalyticsManager::SendAnalytics("tutorial_completed");
        ads::HideBanners();
        ads::ShowInterstitial(ScreenName::Tutorial_Completed, 1);
    }
    UIManager::instance->cinematics->SetActive(false);
    tutorialComplete->SetActive(true);
    GameManager::instance->MainCamera->SetActive(false);
    playerBus::Get().SetActive(false);
}

void Tutorials::TutorialNext() {
    AdsManager::Instance()->LoadingScreenEnable();
    AdsManager::LevelStartEvents();
    LevelManager::instance->LoadChosenLevel();
}

}  // namespace kerbside
