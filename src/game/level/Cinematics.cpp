/*
 * Switches the game between driving and a cut-scene as the panel goes on and off. OnEnable takes
 * the HUD away, makes the bus body kinematic and locks its sway, and OnDisable gives them back
 * through ReturnToDriving. An advert that is due is offered only after that, when the drive has
 * been restored.
 */
#include "game/level/Cinematics.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BodyJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/camera/Orbit.h"
#include "game/level/GameManager.h"
#include "game/level/Parking.h"
#include "game/level/PlayerBus.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {

void Cinematics::OnEnable() {
    ads::ShowSmallBanner(ScreenName::Cinematics, ads::AdPosition::TopRight);
    SkipBtn->SetActive(isSkippable);
    UIManager::instance->HUDPanel->SetActive(false);
    player = playerBus::Get();
    playerBus::Body().SetKinematic(true);
    playerBus::SetSway(JointMotion::Locked);
}

void Cinematics::SkipCinematics() {
    PlayClick();
    // Once the level has ended, Parking handles the skip, and the panel's own fade is not started.
    if (Parking::levelEnded) return player->Get<Parking>()->Skip();
    SkipBtn->SetActive(false);
    Owner().Get<Animator>()->Trigger("FadeIn");
    Schedule(*this, &Cinematics::TurnCinematicOff, 0.5s);
    if (extra) currentCinematics->Parent()->Get<Animator>()->Trigger(fmt::format("level{}extra", levelNum));
}

void Cinematics::OnDisable() {
    CancelScheduled(*this, &Cinematics::TurnCinematicOff);
    // Still switched on, the panel is going with its scene, and there is no drive to return to.
    if (Owner().IsActive()) return;

    if (currentCinematics) currentCinematics->SetActive(false);
    ReturnToDriving();
    if (isAdAfter) {
        ShowAdAfter();
    } else if (MainMenu::mode != Modes::traffic && MainMenu::mode != Modes::offroad) {
        ads::HideBanners();
    }
}

void Cinematics::ReturnToDriving() {
    Orbit& orbit = *Orbit::instance;
    orbit.cam->SetEnabled(true);
    // After the level's end only the camera and the bus are given back; the HUD stays hidden and
    // the view unchanged.
    if (!Parking::levelEnded) {
        UIManager::instance->HUDPanel->SetActive(true);
        orbit.pickingPassengers = false;
        orbit.ChangeCameraAngle(Orbit::chase);
    }
    playerBus::Body().SetKinematic(false);
    playerBus::SetSway(JointMotion::Limited);
}

void Cinematics::ShowAdAfter() {
    // Cleared before the offer, so that the next cut-scene has no advert unless the flag is set
    // again.
    isAdAfter = false;
    FirebaseAnalyticsManager::SendAnalytics(fmt::format("level_Mid_offroad_{}", MainMenu::Current_Level_OffRoad));
    const auto backToPlay = [](bool) { ads::EnterScreen(ScreenName::GamePlay); };
    // If the offer is turned down, backToPlay is called here, so that the screen still changes to
    // GamePlay.
    if (!ads::OfferInterstitial(ads::InterstitialType::interstitial, ScreenName::Cinematics, backToPlay)) {
        backToPlay(false);
    }
}

}  // namespace kerbside
