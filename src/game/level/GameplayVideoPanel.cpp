/*
 * Handles the reward video offer on the fail and complete screens. ExtraChance requests the video,
 * Revive puts the player back in the drive through GameManager::ResumeButton, and the two
 * TurnSelfOff methods close the offer and show the screen's ads instead. Collide::hasRevived links
 * this to GameManager::LevelFail, which brings its ads at once when the flag is set.
 */
#include "game/level/GameplayVideoPanel.h"

#include "engine/physics/RigidBody.h"
#include "game/level/Collide.h"
#include "game/level/GameManager.h"
#include "game/level/PanelManager.h"
#include "game/level/PlayerBus.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/shell/Ads.h"

namespace kerbside {
namespace {

/// In these modes a fail after a revive brings the fail screen's ads at once.
bool RemembersRevive(Modes mode) {
    return mode == Modes::easy || mode == Modes::hard || mode == Modes::randomMaps || mode == Modes::offroad;
}

}  // namespace

void GameplayVideoPanel::OnEnable() {
    ads::EnterScreen(ScreenName::Revive);
}

void GameplayVideoPanel::SetLaterBtnOn() {
    if (PanelManager::instance->FailPanel->IsActive()) {
        LaterBtnFail->SetActive(true);
    } else if (PanelManager::instance->CompletePanel->IsActive()) {
        LaterBtnComplete->SetActive(true);
    }
}

void GameplayVideoPanel::ExtraChance() {
    ads::OfferRewardVideo(RewardCode::Revive, ScreenName::Fail, ButtonName::ExtraChance);
}

void GameplayVideoPanel::Revive() {
    PanelManager::instance->revivePanel->SetActive(false);
    PanelManager::instance->FailPanel->SetActive(false);
    playerBus::Body().SetKinematic(false);
    // Other modes, such as traffic, leave the flag as it was, so reviving there does not bring on
    // the ads at the next fail.
    if (RemembersRevive(MainMenu::mode)) Collide::hasRevived = true;
    UIManager::instance->RestoreLives();
    // Restores the time scale, camera, HUD and car sounds; the fail panels are not its concern and
    // are closed above.
    GameManager::instance->ResumeButton();
    playerBus::Get().Get<Collide>()->DelayCanHit();
}

void GameplayVideoPanel::TurnSelfOffRevive() {
    Owner().SetActive(false);
    Ads();
    ads::ShowInterstitial(ScreenName::Fail, 0);
}

void GameplayVideoPanel::TurnSelfOffDoubleReward() {
    Owner().SetActive(false);
    ads::ShowLargeBanner(ScreenName::Complete);
    ads::ShowInterstitial(ScreenName::Complete, 1);
}

void GameplayVideoPanel::Ads() {
    ads::ShowLargeBanner(ScreenName::Fail);
}

}  // namespace kerbside
