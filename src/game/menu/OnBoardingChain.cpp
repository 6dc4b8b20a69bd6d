/*
 * Leads the player through a chain of panels at the start and ends it at the main menu. New
 * players go through age, free spin, timed rewards and decal; others through age, a lent bus,
 * achievements and decal. A step that is switched off passes straight to the next, so each method
 * is both a step and the link to what follows. OnBoarding_ClickCounter counts the panels shown,
 * and Finish uses it to decide on an interstitial and then resets it.
 */
#include "game/menu/OnBoardingChain.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/garage/Garage.h"
#include "game/menu/AgePanel.h"
#include "game/menu/MainMenu.h"
#include "game/menu/OnBoardingAds.h"
#include "game/menu/SavedGame.h"
#include "game/shell/Ads.h"
#include "platform/Preferences.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {
namespace {

std::vector<int> BusesNotOwned() {
    std::vector<int> buses;
    // The upper bound is included, so bus 0 and bus number busesForSale are both checked.
    for (int bus = 0; bus <= Garage::busesForSale; ++bus) {
        if (Preferences::GetInt(Garage::OwnedKey(bus)) == 0) buses.push_back(bus);
    }
    return buses;
}

void ShowPlayPanel(const MainMenu& menu) {
    menu.environment->SetActive(true);
    menu.playPanel->SetActive(true);
}

void HideSmallBanner() {
    AdsManager::Instance()->HideBanner(AdsManager::BannerType::SmallBannerType);
}

}  // namespace

void OnBoardingChain::ShowStep(Object& panel, const std::string& event) {
    panel.SetActive(true);
    FirebaseAnalyticsManager::SendAnalytics(event);
    ++OnBoarding_ClickCounter;
    // Panels are told apart by address. The flag stays set through later steps until Finish clears
    // it; the bus panel alone does not set it.
    if (&panel != &*TryOncePanel) menu->BackClickCounterAdDisable = true;
}

void OnBoardingChain::OnBordingPanels() {
    // The flag lets DecalPanelShow run once for a new player, and stays false for a returning one.
    const bool isNew = isOnbordingContinue = savedGame::IsNewPlayer();
    const OnbordingPanel_Class& steps = menu->OnbordingPanel_Object;
    if (!(isNew ? steps.NewUser_AgePanel : steps.ReSession_AgePanel)) return AfterAgeStep();
    // The first panel of all takes no native ad that something before it left up.
    onBoardingAds::FillSlot(ScreenName::Onboarding_GetAge, onBoardingAds::ShownNative::Ignored);
    ShowStep(GetAge_Onbording->Owner(), isNew ? "AgePanel_NewUser" : "AgePanel_ReSession");
}

void OnBoardingChain::AfterAgeGetFunctionlity() {
    // The countdown and a finger may both press in one frame.
    if (!GetAge_Onbording->IsLive()) return;
    GetAge_Onbording->StoreAnswers();
    GetAge_Onbording->Owner().SetActive(false);
    AfterAgeStep();
}

void OnBoardingChain::AfterAgeStep() {
    savedGame::IsNewPlayer() ? FreeSpinPanel_OnbordingPanel() : NewBusPanelOnReSession_2();
}

void OnBoardingChain::FreeSpinPanel_OnbordingPanel() {
    if (!menu->OnbordingPanel_Object.NewUser_SpinPanel) return OnBording_TimeRewarded();
    onBoardingAds::FillSlot(ScreenName::Onboarding_FreeSpinPanel);
    // Set before the panel is activated, so that code run by the activation already finds it.
    menu->isSpinnerPanelEnableDuringOnBoarding = true;
    ShowStep(*menu->FreeSpinPanel_Onbording, "FreeSpinPanel_NewUser");
}

void OnBoardingChain::OnBording_TimeRewarded() {
    // Comes before the switch is tested, so the free spin step's native ad makes way even when the
    // rewards panel is skipped.
    onBoardingAds::ShowSmallBanner(ScreenName::Onboarding_TimeRewarded);
    if (!menu->OnbordingPanel_Object.NewUser_TimeRewardPanel) return DecalPanelShow();
    menu->isTimeRewardsPanelShowDuringOnBoarding = true;
    ShowStep(*menu->timedRewardsPanel, "TimeReward_NewUser");
}

void OnBoardingChain::DecalPanelShow() {
    // Taking the flag as it is read makes this work once per run. If the timed rewards panel is
    // closed again later, AfterBack calls this and nothing happens.
    if (!std::exchange(isOnbordingContinue, false)) return;
    onBoardingAds::ShowSmallBanner(ScreenName::Onboarding_Decal);
    if (!menu->OnbordingPanel_Object.NewUser_DecalPanel) return DecalPanelClose();
    ShowStep(*menu->Decal_Onbording, "DecalPanel_NewUser");
}

void OnBoardingChain::NewBusPanelOnReSession_2() {
    const std::vector<int> buses = BusesNotOwned();
    // The emptiness test also guards the random pick below, which needs at least one bus to choose
    // from.
    if (buses.empty() || !menu->OnbordingPanel_Object.ReSession_BusPanel) return AchievementPanel_ReSessionPanel();
    LendBus(Random::Shared().Pick(buses));
    ShowStep(*TryOncePanel, "NewBusPanel_ReSession");
    onBoardingAds::FillSlot(ScreenName::Onboarding_TryOnceBus);
}

void OnBoardingChain::LendBus(int bus) const {
    // TryOnceBus needs a picture for every number that BusesNotOwned can return; at throws for one
    // that is missing, before any preference is changed.
    TryOnceImage->texture = TryOnceBus.at(bus);
    Preferences::SetInt("TryOnceBus", bus);
    // Has to come before "Bus" is overwritten, or the player's own choice would be lost. With bus
    // 2 in use and 5 lent, "PreviousBus" becomes 2 and "Bus" 5.
    Preferences::SetInt("PreviousBus", Preferences::GetInt("Bus"));
    Preferences::SetInt("Bus", bus);
    Garage::instance->ShowStoredBus();
}

void OnBoardingChain::AchievementPanel_ReSessionPanel() {
    onBoardingAds::ShowSmallBanner(ScreenName::Onboarding_AchievementPanel);
    if (!menu->OnbordingPanel_Object.ReSession_AcheivementPanel) return DecalPanelShow_Ression();
    menu->isAchievementPanelEnableDuringTutorial = true;
    ShowStep(*menu->achievementsPanel, "AchievementPanel_ReSession");
}

void OnBoardingChain::DecalPanelShow_Ression() {
    ShowPlayPanel(*menu);
    // The count is 0 if this run showed no panel, or if Finish has already reset it, as when
    // achievements are closed later from the menu. The play panel is then all that appears.
    if (OnBoarding_ClickCounter == 0) return;
    onBoardingAds::ShowSmallBanner(ScreenName::Onboarding_Decal);
    if (!menu->OnbordingPanel_Object.ReSession_DecalPanel) return DecalPanelClose();
    ShowStep(*menu->Decal_Onbording, "DecalPanel_ReSession");
}

// Resumes the chain after the two panels that it shares with the ordinary menu. Closing any other
// panel has no effect here, and the checks in the methods called keep a finished chain from
// starting over.
void OnBoardingChain::AfterBack(const Object& closed) {
    if (&closed == &*menu->timedRewardsPanel) DecalPanelShow();
    if (&closed == &*menu->achievementsPanel) DecalPanelShow_Ression();
}

// Serves both as the end of the decal step and as the way past it when that step is switched off.
void OnBoardingChain::DecalPanelClose() {
    if (savedGame::IsNewPlayer()) HideSmallBanner();
    AdsAfterOnBording();
}

void OnBoardingChain::AdsAfterOnBording() {
    savedGame::IsNewPlayer() ? OnBording_Ads() : ReSessionAds();
}

void OnBoardingChain::OnBording_Ads() {
    ShowPlayPanel(*menu);
    const FlowInterAds_Class& flow = menu->FlowInterAd_Object;
    Finish(FlowInterAds_Class::KindOf(flow.HF_InterAd_OnBording_NewUser, flow.InterAd_OnBording_NewUser));
}

// The play panel needs no showing here, since DecalPanelShow_Ression did that before the decal
// step.
void OnBoardingChain::ReSessionAds() {
    const FlowInterAds_Class& flow = menu->FlowInterAd_Object;
    Finish(FlowInterAds_Class::KindOf(flow.HF_InterAd_OnBording_ReSession, flow.InterAd_OnBording_ReSession));
}

void OnBoardingChain::Finish(FlowInterAds_Class::Kind interstitial) {
    onBoardingAds::HideNativePanel();
    ads::ShowSmallBanner(ScreenName::MainMenu);
    menu->BackClickCounterAdDisable = false;
    // Reads and clears in one step, so the next run counts from 0. Age and decal make 2 and allow
    // the interstitial; a single panel does not, nor does an empty kind.
    const int panelsShown = std::exchange(OnBoarding_ClickCounter, 0);
    if (panelsShown > 1 && interstitial) ads::OfferInterstitial(*interstitial, ScreenName::MainMenu);
}

}  // namespace kerbside
