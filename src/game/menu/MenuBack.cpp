/*
 * Decides what going back means in each state of the menu. Press closes the foremost showing panel
 * through that panel's own method, counts the press towards an interstitial and then lets the
 * onboarding chain react; PressReachableButton gives the phone's back key the effect of a tap.
 * BackClickCount, `isShowAdonBackButton` and the menu's `BackClickCounterAdDisable` work together
 * to keep one step back from bringing two ads.
 */
#include "game/menu/MenuBack.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "game/garage/Garage.h"
#include "game/menu/LevelSelection.h"
#include "game/menu/MainMenu.h"
#include "game/menu/OnBoardingChain.h"
#include "game/menu/Panels.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside {
namespace {

/// The camera glides down from this height as the play panel returns.
constexpr float cameraLift = 5;

}  // namespace

void MenuBack::Press() {
    PlaySound(&AudioClips::backButtonClick);
    // Several panels can be active at once, such as the store above the garage, and the first
    // match wins, so a new panel belongs ahead of those it covers. `levelSelection` must be set,
    // because its grid is read on every press.
    const std::pair<Ref<Object>, void (MenuBack::*)()> foremostFirst[]{
        {menu.VideoReward, &MenuBack::CloseFreeCoins},
        {menu.UnlockModePopUp, &MenuBack::CloseModeUnlock},
        {menu.storePanel, &MenuBack::CloseStore},
        {menu.timedRewardsPanel, &MenuBack::CloseTimedRewards},
        {menu.achievementsPanel, &MenuBack::CloseAchievements},
        {menu.settingsPanel, &MenuBack::CloseSettings},
        {menu.playPanel, &MenuBack::AskToQuit},
        {menu.quitPanel, &MenuBack::CancelQuit},
        {menu.customizationPanel, &MenuBack::CloseCustomization},
        {menu.garagePanel, &MenuBack::CloseGarage},
        {menu.modesPanel, &MenuBack::CloseModes},
        {menu.levelSelection->LevelParent, &MenuBack::CloseLevelGrid},
        {menu.dailyChallengePanel, &MenuBack::CloseDailyChallenge},
    };
    Ref<Object> closed;
    for (const auto& [panel, close] : foremostFirst) {
        if (!IsShowing(panel)) continue;
        (this->*close)();
        closed = panel;
        break;
    }
    // Opening the quit panel is not counted, as it is showing by now. Cancelling hides it again,
    // but CancelQuit sets the waiver that Count then uses up, so neither press counts.
    if (!IsShowing(menu.quitPanel)) Count();
    // The chain hears of the panel only after it has closed and the press has been counted. With
    // no panel showing, the press still counts but the chain is not told.
    if (closed) menu.onBoardingChain->AfterBack(*closed);
}

void MenuBack::Count() {
    if (!std::exchange(menu.BackClickCounterAdDisable, false)) {
        // With a limit of 3, the third counted press offers an ad. The count returns to 0 in the
        // ad's callback and not here, so until that runs each further counted press offers again.
        isShowAdonBackButton = ++BackClickCount >= RemoteInt(RemoteKey::BackClickAd);
        if (isShowAdonBackButton) OfferInterstitial(ScreenName::BackClick);
    }
    const Ref<Object> clicked = Interface::LastClicked();
    if (clicked && clicked->name == "SpinnerClose") ads::EnterScreen(ScreenName::MainMenu);
}

void MenuBack::PressReachableButton() const {
    for (const Ref<Button>& button : menu.backKeyButtons) {
        if (Interface::Reach(button->Owner()).status != ControlReach::Status::Reachable) continue;
        button->clicked.Raise();
        // Stopping at the first button matters: its handler may uncover another one, and a single
        // key press would then go back twice.
        return;
    }
}

void MenuBack::OfferInterstitial(ScreenName screen) {
    // This object is a member of the menu and dies with it, so the callback checks the menu's
    // reference before it touches the count.
    ads::OfferInterstitial(ads::InterstitialType::interstitial, screen, [this, owner = Ref(menu)](bool) {
        if (owner) BackClickCount = 0;
    });
}

void MenuBack::CloseFreeCoins() {
    menu.VideoReward->SetActive(false);
}

void MenuBack::CloseModeUnlock() {
    ads::EnterScreen(ScreenName::ModeSelection);
    menu.UnlockModePopUp->SetActive(false);
}

void MenuBack::CloseStore() {
    menu.storePanel->SetActive(false);
    if (IsShowing(menu.playPanel)) menu.OfferExit(true);
    const std::pair<Ref<Object>, ScreenName> beneath[]{
        {menu.playPanel, ScreenName::MainMenu},
        {menu.levelSelection->LevelParent, ScreenName::LevelSelection},
        {menu.garagePanel, ScreenName::Garage},
        {menu.modesPanel, ScreenName::ModeSelection},
        {menu.customizationPanel, ScreenName::Customization},
    };
    // The store opens above several panels, so the first one still showing names the screen to go
    // back to. If none shows, no screen is reported.
    for (const auto& [panel, screen] : beneath) {
        if (IsShowing(panel)) return ads::EnterScreen(screen);
    }
}

void MenuBack::CloseTimedRewards() {
    menu.timedRewardsPanel->SetActive(false);
    menu.playPanel->SetActive(true);
    // The play panel returns in both cases, but a visit that began in the onboarding does not
    // report the main menu as entered.
    if (!std::exchange(menu.isTimeRewardsPanelShowDuringOnBoarding, false)) ads::EnterScreen(ScreenName::MainMenu);
}

void MenuBack::CloseAchievements() {
    menu.achievementsPanel->SetActive(false);
    // In the onboarding the play panel stays hidden, and Press goes on to tell the chain, which
    // has the next move.
    if (std::exchange(menu.isAchievementPanelEnableDuringTutorial, false)) return;
    menu.playPanel->SetActive(true);
    ads::EnterScreen(ScreenName::MainMenu);
}

void MenuBack::CloseSettings() {
    menu.settingsPanel->SetActive(false);
    ads::ShowSmallBanner(ScreenName::MainMenu);
}

void MenuBack::AskToQuit() {
    menu.quitPanel->SetActive(true);
    ads::ShowLargeBanner(ScreenName::Quit);
    // The exchange runs first, so the flag is cleared even when exit ads are switched off. If the
    // last counted press has just offered an ad, quitting does not offer another.
    if (std::exchange(isShowAdonBackButton, false) || !Exit_InterAd) return;
    menu.BackClickCounterAdDisable = true;
    OfferInterstitial(ScreenName::Quit);
}

void MenuBack::CancelQuit() {
    menu.quitPanel->SetActive(false);
    menu.BackClickCounterAdDisable = true;
    ads::ShowSmallBanner(ScreenName::MainMenu);
    menu.ShowFrontPage(true);
}

void MenuBack::CloseCustomization() {
    menu.customizationPanel->SetActive(false);
    menu.garagePanel->SetActive(true);
    ads::EnterScreen(ScreenName::Garage);
}

void MenuBack::CloseGarage() {
    menu.garagePanel->SetActive(false);
    menu.playPanel->SetActive(true);
    ads::EnterScreen(ScreenName::MainMenu);
    menu.camera->SetPosition(menu.camera->Position() + axis::up * cameraLift);
    // The player may leave while looking at another bus, so the stored one is shown again.
    Garage::instance->ShowStoredBus();
}

void MenuBack::CloseModes() {
    menu.modesPanel->SetActive(false);
    menu.garagePanel->SetActive(true);
    // The scenery is switched off behind the list of modes, as in CloseLevelGrid, and the garage
    // needs it back.
    menu.environment->SetActive(true);
    ads::EnterScreen(ScreenName::Garage);
}

void MenuBack::CloseLevelGrid() {
    ads::ResetModeAndLevel();
    menu.modesPanel->SetActive(true);
    menu.environment->SetActive(false);
    menu.levelSelection->LevelParent->SetActive(false);
}

void MenuBack::CloseDailyChallenge() {
    menu.dailyChallengePanel->SetActive(false);
    menu.playPanel->SetActive(true);
    // DailychallengeLevel set the ads' mode context on the way in; it is reset before the main
    // menu is reported.
    ads::ResetModeAndLevel();
    ads::EnterScreen(ScreenName::MainMenu);
}

}  // namespace kerbside
