/*
 * Runs the controls around the HUD during play. Creation claims the shared instance and usually
 * finds the HUD, and the start then shows it and sets up the steering. The coins, the way of
 * steering and the first camera angle come from the preferences, so a change to the coins or the
 * steering is stored first and then read back for display. Each update polls the back key, and the
 * other methods answer buttons or calls from other controllers.
 */
#include "game/level/UIManager.h"

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/camera/Orbit.h"
#include "game/driving/ControlLayout.h"
#include "game/driving/HUD.h"
#include "game/garage/BusProperties.h"
#include "game/level/CoinMove.h"
#include "game/level/GameManager.h"
#include "game/level/PanelManager.h"
#include "game/level/Parking.h"
#include "game/level/PlayerBus.h"
#include "game/menu/MainMenu.h"
#include "game/menu/Settings.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"
#include "platform/Preferences.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {
namespace {

constexpr float respawnHeight = 4;

void Anchor(Object& control, const Rect& anchors) {
    control.Get<UiRect>()->SetPlace(Place::Anchors(anchors.min, anchors.max));
}

}  // namespace

void UIManager::OnCreate() {
    ClaimOrEvict(instance, *this);
    UpdateCash();
    CameraIndex = Preferences::GetInt("CameraAngle");
    // In the userCreative mode HUDPanel stays unset here, and Delaycamactive has to be called
    // later, before anything uses it.
    if (MainMenu::mode != Modes::userCreative) Delaycamactive();
}

void UIManager::Delaycamactive() {
    HUDPanel = Owner().GetInChildren<HUD>(true)->Owner();
}

void UIManager::OnStart() {
    // A bus without a wheel picture of its own keeps the one already on the control.
    if (BusProperties::steeringImg) SteeringTransform->Child(0).Get<Image>()->texture = BusProperties::steeringImg;
    const bool isBuilt = CurrentMode().IsBuilt();
    if (!isBuilt) HUDPanel->SetActive(true);
    StartUpControl();
    AdsManager& bridge = *AdsManager::Instance();
    if (isBuilt && bridge.IsLoadingScreenShown()) bridge.LoadingScreenDisable();
}

void UIManager::OnUpdate() {
    if (!Input::WasKeyPressed(Key::Back)) return;
    // A pause behind the loading screen would stop the clock that takes that screen down, and an ad that is on its way
    // would freeze a level that had been resumed behind it.
    if (!AdsManager::Instance()->IsLoadingScreenShown() && !ads::IsAdAnnounced()) Back();
}

void UIManager::Back() {
    // An open pause panel is closed first. It is opened only while the HUD is on show and the end
    // sequence has not begun; HUDPanel is tested because it may not have been found yet.
    if (PanelManager::instance->PausePanel->IsActive()) {
        GameManager::instance->ResumeButton();
    } else if (HUDPanel && HUDPanel->IsActive() && !Parking::levelEnded) {
        GameManager::instance->PauseButton();
    }
}

void UIManager::UpdateCash() {
    textCoins->text = std::to_string(Preferences::GetInt("cash"));
    // Switched off first, because switching on what is already on would not restart the effect.
    coinsEffect->SetActive(false);
    coinsEffect->SetActive(true);
}

void UIManager::TurnOnCoins(Vec2 position, std::string txtContent, Color textColor, float speed) {
    Instantiate(coinsMove, Owner()).Get<CoinMove>()->SetActive(position, std::move(txtContent), textColor, speed);
}

void UIManager::RestoreLives() {
    for (const Ref<Object>& icon : Life) icon->SetActive(true);
}

void UIManager::ReSpawn() {
    // Hidden until the bus is released, so that a second tap cannot hang it up again in the
    // meantime.
    respawnBtn->SetActive(false);
    playerBus::HoldAbove(*GameManager::currentCheckPoint, respawnHeight);
    // HoldAbove leaves the body kinematic. A quarter of a second later it is released and drops
    // the 4 metres to the checkpoint.
    Schedule(*this, &UIManager::DisableKinematic, 0.25s);
}

void UIManager::DisableKinematic() {
    respawnBtn->SetActive(true);
    playerBus::Body().SetKinematic(false);
}

void UIManager::StartUpControl() {
    ShowSteering();
    // Nothing is moved for steering on the left, so the controls then keep the places they already
    // have.
    if (!Settings::isLeft) LayOutControls(false);
}

void UIManager::control_change(int steering) {
    PlayClick();
    // Must be stored before ShowSteering, which takes the choice from the preferences and not from
    // an argument.
    Preferences::SetInt("isSteering", steering);
    ShowSteering();
}

void UIManager::ShowSteering() {
    // Any value but 1 means the arrows. The switch shows only the button for the other way: with
    // the wheel in use, the one that leads to the arrows.
    const bool byWheel = Preferences::GetInt("isSteering") == 1;
    VehicleSettings::Instance().useSteeringWheel = byWheel;
    SteeringTransform->SetActive(byWheel);
    buttonscontrol_btn->SetActive(byWheel);
    steeringcontrl_button->SetActive(!byWheel);
    ArrowLeftTransform->SetActive(!byWheel);
    ArrowRightTransform->SetActive(!byWheel);
}

void UIManager::LayOutControls(bool steeringOnLeft) {
    const ControlLayout& layout = steeringOnLeft ? leftSteeringLayout : rightSteeringLayout;
    Anchor(*GasTransform, layout.gas);
    Anchor(*BreakTransform, layout.brake);
    Anchor(*SteeringTransform, layout.wheel);
    Anchor(*ArrowLeftTransform, layout.leftArrow);
    Anchor(*ArrowRightTransform, layout.rightArrow);
    Anchor(*gearLever, layout.gear);
    Anchor(*hornMount, layout.horn);
}

void UIManager::CameraAngle() {
    PlayClick();
    // Wraps from far to chase. Testing with >= also brings a stored index beyond far back into the
    // cycle.
    CameraIndex = CameraIndex >= Orbit::far ? Orbit::chase : CameraIndex + 1;
    Orbit::instance->ChangeCameraAngle(CameraIndex);
    FirebaseAnalyticsManager::SendAnalytics("camera_btn");
}

void UIManager::TutorialUIOff() {
    // Hiding the parent covers both switch buttons, whichever of them ShowSteering turns on later.
    // The wheel and the arrows are hidden one by one, so the next ShowSteering brings back the
    // chosen kind.
    for (const Ref<Object>& control :
         {steeringcontrl_button->Parent(), SteeringTransform, ArrowLeftTransform, ArrowRightTransform}) {
        control->SetActive(false);
    }
}

}  // namespace kerbside
