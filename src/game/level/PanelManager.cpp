/*
 * Answers the buttons of the pause, fail and complete panels, mostly by handing over to the level
 * controller, or to the creative-levels manager while there is one. Next, Home and Retry set the
 * time scale back to 1 and switch off buttons before they leave, so that a second tap cannot start
 * the same move again. Next may go by way of an interstitial, whose callback then takes up the
 * chain.
 */
#include "game/level/PanelManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/editor/CreativeLevelsManager.h"
#include "game/level/GameManager.h"
#include "game/level/PlayEvents.h"
#include "game/level/WinPanel.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

constexpr Color spentButtonColor{0.27f, 0.34f, 0.61f, 1};

}  // namespace

void PanelManager::OnCreate() {
    ClaimOrEvict(instance, *this);
}

void PanelManager::SetFailButtonsUsable(bool usable) {
    LF_HomeBtn->interactable = usable;
    LF_RetryButton->interactable = usable;
}

void PanelManager::NextBtn() {
    PlayClick();
    Time::SetScale(1);
    GameManager& game = *GameManager::instance;
    if (const ModeInfo& mode = CurrentMode(); mode.IsNumbered()) {
        // The cursor moves before the next level is asked for. At 7 of 30, next is 8 and goes into
        // the ad context; at 30 of 30 it is 31, past the end, so the context keeps its number.
        const int next = ++*mode.cursor;
        if (next <= *mode.total && !game.isAdShiftedToNextButton) {
            AdEventSend = true;
            ads::SetLevelContext(next);
        }
    }
    game.NextBtn->Get<Button>()->interactable = false;
    if (win) win->DoubleReward->interactable = win->Home->interactable = false;

    if (!game.isAdShiftedToNextButton) return NextButtonClick();
    // The callback ignores its argument, so either outcome of the ad lowers the flag and leads on
    // to the next level.
    ads::ShowInterstitial(ScreenName::Complete, 1, [self = Ref<PanelManager>(this)](bool) {
        GameManager::instance->isAdShiftedToNextButton = false;
        self->NextButtonClickWithDelay();
    });
}

void PanelManager::NextButtonClickWithDelay() {
    Schedule(*this, &PanelManager::NextButtonClick, 0.2s);
}

void PanelManager::NextButtonClick() {
    if (CreativeLevelsManager::instance) return CreativeLevelsManager::instance->PlayAgain();
    GameManager::instance->Nextlevel();
}

void PanelManager::DoubleRewardBtn() {
    ads::OfferRewardVideo(RewardCode::DoubleCoins, ScreenName::Complete, ButtonName::Get_2X_Coin);
}

void PanelManager::DoubleReward() {
    doubleRewardBtn->interactable = false;
    doubleRewardBtn->Owner().Get<Image>()->color = spentButtonColor;
    // The text shows twice the reward, but only one more share is added, because the win panel
    // paid the first when it appeared: for 130 it reads 260 and adds 130.
    win->totalRewardText->text = fmt::format("TOTAL: {}", 2 * win->totalreward);
    Preferences::AddInt("cash", win->totalreward);
}

void PanelManager::SkipLevel() {
    PlayClick();
    // The offer names the panel it came from, and any case but an active pause panel counts as the
    // fail panel.
    const ScreenName screen = PausePanel->IsActive() ? ScreenName::Pause : ScreenName::Fail;
    ads::OfferRewardVideo(RewardCode::SkipLevel, screen, ButtonName::SkipLevel);
}

void PanelManager::HomeBtn() {
    Time::SetScale(1);
    PlayClick();
    SetFailButtonsUsable(false);
    ads::ResetModeAndLevel();
    MainMenu::isGarageSelectionPanel = true;
    GameManager::instance->menu();
}

void PanelManager::RetryBtn() {
    PlayClick();
    Time::SetScale(1);
    SetFailButtonsUsable(false);
    GameManager& game = *GameManager::instance;
    // Reads and clears the flag in one step, so a fail is reported once and a retry without one
    // sends nothing.
    if (std::exchange(game.isLevelFail, false)) SendModeEvent("Fail_Restart_");
    if (CreativeLevelsManager::instance) return CreativeLevelsManager::instance->Retry();
    game.Retry();
}

void PanelManager::RestartBtn() {
    PlayClick();
    GameManager::instance->Restart();
}

void PanelManager::ResumeBtn() {
    PlayClick();
    GameManager::instance->ResumeButton();
}

}  // namespace kerbside
