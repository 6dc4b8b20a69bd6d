/*
 * Runs the menu scene from its start to the handover to a level. OnStart restores the stored state
 * and ends by opening one panel; the button handlers then switch panels and tell the ads code
 * which screen is showing. A level starts through StartLevel, GameStart and AfterAds in turn,
 * where the tutorial offer or an interstitial can interrupt and the next method resumes. The
 * statics outlive the scene, which is how the mode, the bus and the return flags survive a level.
 * Back presses are left to the MenuBack member.
 */
#include "game/menu/MainMenu.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/garage/AccessoryType.h"
#include "game/garage/BusProperties.h"
#include "game/garage/BusSelection.h"
#include "game/garage/Garage.h"
#include "game/level/GlobalManager.h"
#include "game/level/LevelManager.h"
#include "game/menu/ModeSelection.h"
#include "game/menu/OnBoardingChain.h"
#include "game/menu/Panels.h"
#include "game/menu/SavedGame.h"
#include "game/menu/Settings.h"
#include "game/progression/DailyTasks.h"
#include "game/shell/Ads.h"
#include "game/shell/DevicePerformanceManager.h"
#include "game/sound/AudioManager.h"
#include "platform/JsonReader.h"
#include "platform/Preferences.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside {
namespace {

constexpr int editorItemsOfEachKind = 10;
constexpr float skyDegreesPerSecond = 0.75f;

/// A document that is missing or unreadable leaves every switch off.
template <class Record>
Record ReadSwitches(RemoteKey key) {
    Record switches;
    const std::string document = RemoteText(key);
    // `switches` is assigned only after FromJson has returned, so a document that fails half way
    // cannot leave some switches on.
    if (!document.empty()) Guarded([&] { switches = FromJson<Record>(document, std::string(EnumName(key))); });
    return switches;
}

// A mode without a `playedKey` is not counted. With `countsEveryPlay` a stored 2 becomes 3;
// without it the value is simply 1, however often the mode is played. The new-day check comes
// before the write, so that a reset cannot wipe out the play just counted.
void CountPlayForDailyTask(const ModeInfo& info) {
    if (!info.playedKey) return;
    DailyTasks::ResetIfNewDay();
    Preferences::SetInt(info.playedKey, info.countsEveryPlay ? Preferences::GetInt(info.playedKey) + 1 : 1);
}

}  // namespace

void MainMenu::OnCreate() {
    ClaimOrEvict(instance, *this);
}

void MainMenu::OnStart() {
    Time::SetScale(1);
    savedGame::EndBusLoan();
    ReadRemoteSwitches();
    busNum = Garage::instance->StoredBus();
    UnlockedBuses = Preferences::GetInt("UnlockedBuses");
    ApplyTier();
    AdsManager::AudioListenerSetting();
    // `total` points at the mode's counter, so this fills the counters in place.
    for (const Modes numbered : numberedModes) *InfoOf(numbered).total = InfoOf(numbered).Levels();
    if (UnlockAllLevels) savedGame::UnlockEverything();
    if (savedGame::IsNewPlayer()) {
        onBoardingObj->SetActive(true);
        TopBar->SetActive(false);
        savedGame::WriteNewPlayerDefaults();
    }
    savedGame::WriteRadioDefaults();
    DailyTasks::ResetIfNewDay();
    Settings::LoadSide();
    StartMusic();
    UpdateCash(Preferences::GetInt("cash"));
    // Counted after UnlockEverything and the default writes, so that the totals include whatever
    // those have stored.
    CustomizationCount();
    if (AdsManager::Instance()->IsLoadingScreenShown()) AdsManager::Instance()->LoadingScreenDisable();
    ads::ShowSmallBanner(ScreenName::MainMenu);
    OpenFirstPanel();
}

void MainMenu::OnUpdate() {
    if (Input::WasKeyPressed(Key::Back)) back.PressReachableButton();
}

void MainMenu::ReadRemoteSwitches() {
    FlowInterAd_Object = ReadSwitches<FlowInterAds_Class>(RemoteKey::FlowInterAds);
    OnbordingPanel_Object = ReadSwitches<OnbordingPanel_Class>(RemoteKey::OnboadingPanels);
    back.Exit_InterAd = RemoteBool(RemoteKey::Exit_InterAd);
    ExitBtn_Ad->SetActive(back.Exit_InterAd);
}

void MainMenu::ApplyTier() {
    using enum DevicePerformanceManager::PerformanceLevel;
    if (DevicePerformanceManager::Tier() == LowEnd) RenderSettings::Get().reflections = false;
    // The turning sky is kept for the highest tier; on the others SkyboxRotate is not scheduled
    // here.
    if (DevicePerformanceManager::Tier() == HighEnd) ScheduleRepeating(*this, &MainMenu::SkyboxRotate, 0.2s, 0.1s);
}

void MainMenu::SkyboxRotate() {
    // The angle comes from the clock and not from added steps, so late or skipped calls do not
    // slow the sky down. At 0.75 degrees per second a full turn takes 480 seconds.
    if (environment->IsActive()) RenderSettings::Get().sky->rotation = Time::Now() * skyDegreesPerSecond;
}

// Any stored value other than 1 stops the loop.
void MainMenu::ApplyMusicSetting() {
    if (Preferences::GetInt("music") == 1) {
        AudioManager::Instance()->PlayLoop(mainMenuMusic);
    } else {
        AudioManager::Instance()->StopLoop(true);
    }
}

void MainMenu::StartMusic() {
    ApplyMusicSetting();
    AudioManager::Instance()->StopVoiceOver();
    for (const std::string& group : {musicGroup, carSoundsGroup}) Audio::MainMixer().SetVolume(group, AudioMixer::full);
}

void MainMenu::OpenFirstPanel() {
    // Each exchange reads a flag and clears it, so a request is honoured once. The tests stop at
    // the first flag that is set: on the first entry of a run the onboarding wins, and a return
    // flag that is also set stays set for the next entry.
    if (std::exchange(isSplashToMainMenu, false)) {
        onBoardingChain->OnBordingPanels();
    } else if (std::exchange(isModeSelectionPanel, false)) {
        OfferExit(false);
        modesPanel->SetActive(true);
        environment->SetActive(false);
    } else if (std::exchange(isGarageSelectionPanel, false)) {
        OpenGarage();
        OfferExit(false);
        environment->SetActive(true);
    } else {
        ads::EnterScreen(ScreenName::MainMenu);
        environment->SetActive(true);
        playPanel->SetActive(true);
    }
}

void MainMenu::UpdateCash(int cashAmount) {
    Preferences::SetInt("cash", cashAmount);
    cash->text = std::to_string(cashAmount);
}

void MainMenu::AddCash(int amount) {
    // UpdateCash stores the result a second time, but it also redraws the text, so the shown and
    // the stored balance stay equal.
    UpdateCash(Preferences::AddInt("cash", amount));
}

void MainMenu::CustomizationCount() {
    steeringCount = KindOf(AccessoryType::Steering).OwnedCount();
    TyreCount = KindOf(AccessoryType::Tyre).OwnedCount();
    paintCount = KindOf(AccessoryType::Paint).OwnedCount();
    flagCount = KindOf(AccessoryType::Flag).OwnedCount();
    hornCount = KindOf(AccessoryType::Horn).OwnedCount();
    curtainCount = KindOf(AccessoryType::Curtain).OwnedCount();
    personalizeCount = KindOf(AccessoryType::Personalize).OwnedCount();
    // These three kinds are counted by key, here Ends0 to Ends9. An item numbered 10 or above
    // would go uncounted unless `editorItemsOfEachKind` grows with it.
    endsCount = CountPrefsWithPrefix("Ends", editorItemsOfEachKind);
    propsCount = CountPrefsWithPrefix("Props", editorItemsOfEachKind);
    weatherCount = CountPrefsWithPrefix("Weather", editorItemsOfEachKind);
}

int MainMenu::CountPrefsWithPrefix(std::string_view prefix, int count) {
    int owned = 0;
    for (int index = 0; index < count; ++index) {
        if (Preferences::GetInt(fmt::format("{}{}", prefix, index)) == 1) ++owned;
    }
    return owned;
}

void MainMenu::ShowFrontPage(bool showing) {
    for (const Ref<Object>& part : {playPanel, TopBar, environment}) SetShowing(part, showing);
}

void MainMenu::OfferExit(bool exit) {
    SetShowing(exitBtn, exit);
    SetShowing(backBtn, !exit);
}

void MainMenu::GarageBtn() {
    OpenGarage();
    FirebaseAnalyticsManager::SendAnalytics("Play_Button_MainMenu");
}

// Shared by the play button and by the return from a level, which is why the analytics event is
// sent in GarageBtn and not here.
void MainMenu::OpenGarage() {
    ads::EnterScreen(ScreenName::Garage);
    PlaySound(&AudioClips::playBtnSound);
    // OnStart hides the top bar for a new player, so it has to be brought back here.
    TopBar->SetActive(true);
    garagePanel->SetActive(true);
    playPanel->SetActive(false);
    Garage::instance->busSelection->TurnOnBus();
    Preferences::SetInt("ShowOnBoarding", 1);
    onBoardingObj->SetActive(false);
}

void MainMenu::CustomizationBtn() {
    PlaySound(&AudioClips::customizationBtnSound);
    Swap(garagePanel, customizationPanel);
}

void MainMenu::TimedRewardsBtn() {
    ads::EnterScreen(ScreenName::TimedRewards);
    PlayClick();
    Swap(playPanel, timedRewardsPanel);
}

void MainMenu::AchievementsBtn() {
    isAcheivementPanelClickonMainMenu = true;
    // CloseAchievements reads this flag to decide whether the play panel returns. Left over from
    // the onboarding, it would keep the front page hidden after this visit.
    isAchievementPanelEnableDuringTutorial = false;
    ads::EnterScreen(ScreenName::Achievement);
    PlayClick();
    Swap(playPanel, achievementsPanel);
}

void MainMenu::StoreBtn() {
    ads::EnterScreen(ScreenName::Store);
    PlayClick();
    // A store that is already open keeps its state: the click still sounds, but the exit and back
    // buttons are not touched again.
    if (!storePanel || storePanel->IsActive()) return;
    storePanel->SetActive(true);
    // Only above the play panel does the exit button give way to the back button; CloseStore
    // reverses this under the same condition.
    if (playPanel->IsActive()) OfferExit(false);
}

void MainMenu::SettingsBtn() {
    PlayClick();
    settingsPanel->SetActive(true);
    Showbanner();
}

void MainMenu::NewBtn() {
    playPanel->SetActive(false);
    FirebaseAnalyticsManager::SendAnalytics("new_event");
}

void MainMenu::DailychallengeLevel() {
    // The mode is set first, because the event name and the ads' mode context below are taken for
    // the current mode.
    mode = Modes::dailyChallenge;
    FirebaseAnalyticsManager::SendAnalytics(CurrentMode().chosenEvent);
    ads::EnterScreen(ScreenName::DailyChallange);
    ads::SetModeContext();
    Swap(playPanel, dailyChallengePanel);
}

void MainMenu::TutorialBtn() {
    PlayClick();
    FirebaseAnalyticsManager::SendAnalytics("tutorial_started");
    AdsManager::Instance()->LoadingScreenEnable();
    AdsManager::Instance()->LoadScenee("Tutorial");
}

void MainMenu::Yes() {
    AdsManager::Instance()->LoadScenee("QuitScene");
}

void MainMenu::WatchVideoForFlags() {
    ads::OfferRewardVideo(RewardCode::AllFlags, ScreenName::Customization, ButtonName::AllFlags);
}

void MainMenu::WatchVideoToUnlockDailyChallenge() {
    ads::OfferRewardVideo(RewardCode::DailyChallengeEntry);
}

void MainMenu::WatchVideoToUnlockMode() {
    ModeSelection::OfferUnlockVideo();
}

// MenuBack::CloseFreeCoins hides the same pop-up without paying; this path also adds the 150
// coins.
void MainMenu::TurnOffVideoReward() {
    VideoReward->SetActive(false);
    AddCash(coinsInGiftBox);
}

void MainMenu::Hidebanner() {
    ads::HideBanners();
}

void MainMenu::Showbanner() {
    ads::ShowLargeBanner(ScreenName::Setting);
}

void MainMenu::StartLevel() {
    // The bus is handed over before the tutorial check, so it is ready whichever way the player
    // goes on from here.
    HandOverBus();
    ads::HideBanners();
    if (Preferences::GetInt("FirstTutorial") == 1) return GameStart();
    // Stored before the offer is answered, so the tutorial is offered once: the next call goes
    // straight to GameStart.
    Preferences::SetInt("FirstTutorial", 1);
    tutorialPanel->SetActive(true);
    // The offer also ends a waiver earned by a reward video, so a GameStart that follows it may
    // show an interstitial.
    ModeUnlockViaRewarded = false;
}

void MainMenu::HandOverBus() {
    // With 8 buses, 9 becomes 7 and -1 becomes 0. There must be at least one bus, since std::clamp
    // is undefined when its upper bound is below its lower one.
    busNum = std::clamp(busNum, 0, Garage::instance->BusCount() - 1);
    Object& bus = Garage::instance->ShownBus();
    GlobalManager::Instance()->SetPlayer(bus);
    bus.SetActive(false);
    // The headlights have a switch of their own, so they stay dark when the bus itself is turned
    // on again.
    bus.Get<BusProperties>()->headLights->SetActive(false);
}

void MainMenu::GameStart() {
    PlaySound(&AudioClips::levelSelectionBtnSound);
    AdsManager::Instance()->LoadingScreenEnable();
    AdsManager::LevelStartEvents();

    const FlowInterAds_Class& flow = FlowInterAd_Object;
    const auto kind = FlowInterAds_Class::KindOf(flow.HF_InterAd_Gameplayloading, flow.InterAd_Gameplayloading);
    // No ad kind, or a mode just opened by a reward video, leads straight to the level.
    if (!kind || ModeUnlockViaRewarded) return AfterAds();

    Log::Debug("{}", flow.HF_InterAd_Gameplayloading ? "HF_InterAd_Gameplayloading" : "InterAd_Gameplayloading");
    // The callback ignores its argument, so the level loads however the ad ended.
    const auto goOn = [menu = Ref(*this), kind](bool) {
        Log::Debug("{} Action", EnumName(*kind));
        menu->AfterAds();
    };
    // A false result is taken to mean that `goOn` will not run. Exactly one of the two may reach
    // AfterAds, or the play would be counted and the level loaded twice.
    if (!ads::OfferInterstitial(*kind, ScreenName::Loading, goOn)) AfterAds();
}

void MainMenu::AfterAds() {
    Log::Debug("AfterAds: mode{}", EnumName(mode));
    // Counted here and not in GameStart, so that a play counts once the ad is over and the level
    // is about to load.
    CountPlayForDailyTask(CurrentMode());
    // The key is only read here, so the event goes out on every start of this mode for as long as
    // the key is absent.
    if (mode == Modes::userCreative && !Preferences::Has("UserCreativeFirstTime")) {
        FirebaseAnalyticsManager::SendAnalytics("enter_usercreative");
    }
    LevelManager::instance->LoadChosenLevel();
}

}  // namespace kerbside
