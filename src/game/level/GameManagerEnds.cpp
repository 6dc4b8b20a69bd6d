// How a drive ends: the pause, fail and complete screens, and the ways on from them.

#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/driving/Vehicle_MobileButtons.h"
#include "game/level/Collide.h"
#include "game/level/GameManager.h"
#include "game/level/GlobalManager.h"
#include "game/level/LevelManager.h"
#include "game/level/PanelManager.h"
#include "game/level/PlayEvents.h"
#include "game/level/UIManager.h"
#include "game/level/WinPanel.h"
#include "game/menu/DailyChallenge.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "services/review/InAppReviewManager.h"

namespace kerbside {
namespace {

/// Completing any later easy or hard level earns a word of praise.
constexpr int lastUnpraisedLevel = 28;
constexpr int noBus = -1;

// Progress only ever rises in a numbered mode. With 12 stored, finishing level 13 writes 13, while
// replaying level 9 fails the comparison and leaves 12. The daily challenge has no such number and
// marks its day instead.
void StoreProgress() {
    const ModeInfo& mode = CurrentMode();
    if (mode.mode == Modes::dailyChallenge) {
        DailyChallenge::MarkCompleted(DailyChallenge::daily);
    } else if (mode.IsNumbered() && mode.CurrentLevel() > mode.Progress()) {
        Preferences::SetInt(mode.progressKey, mode.CurrentLevel());
    }
}

void Praise() {
    if (CurrentMode().CurrentLevel() <= lastUnpraisedLevel) return;
    if (MainMenu::mode == Modes::easy) PlaySound(&AudioClips::keepPlaying);
    if (MainMenu::mode == Modes::hard) PlaySound(&AudioClips::gotDrivingLicense);
}

bool IsReviewDue(int levelsCompletedInThisLaunch) {
    // The count must be exactly 3 or 7, so a win that falls on 4 asks for nothing, even if the
    // third could not ask.
    return (levelsCompletedInThisLaunch == 3 || levelsCompletedInThisLaunch == 7) &&
           Preferences::GetInt("rateus") == 0 && Device::Get().system != Device::System::Desktop;
}

}  // namespace

void GameManager::PauseButton() {
    MainCamera->SetActive(false);
    MuteForPause(true);
    UIManager::instance->HUDPanel->SetActive(false);
    PanelManager::instance->PausePanel->SetActive(true);
    Say(&AudioClips::voicePause);
    carSounds->SetActive(false);
    FirebaseAnalyticsManager::SendAnalytics("pause_btn");
    SendModeEvent("Pause_");
    isLevelPaused = true;
    ads::ShowLargeBanner(ScreenName::Pause);
    // This call also freezes the game: the time scale goes to 0 in there even when Paused_InterAd
    // is false. Dropping it to avoid the ad would leave the drive running behind the panel.
    InterstitialShow("PauseButton");
}

// Serves a revive as well as a pause: GameplayVideoPanel::Revive calls it to bring back the
// camera, the HUD and the car sounds that LevelFail switched off.
void GameManager::ResumeButton() {
    Time::SetScale(1);
    AudioManager::Instance()->StopSfx();
    MainCamera->SetActive(true);
    MuteForPause(false);
    PlayClick();
    carSounds->SetActive(true);
    UIManager::instance->HUDPanel->SetActive(true);
    PanelManager::instance->PausePanel->SetActive(false);
    ads::ShowSmallBanner(ScreenName::GamePlay, ads::AdPosition::TopRight);
    SendModeEvent("Pause_Resume_");
}

void GameManager::MuteForPause(bool muted) {
    // With either setting off, the mixer is left alone in both directions. Otherwise resuming
    // would write full volume to both groups, whatever the player had chosen for them.
    if (Preferences::GetInt("sound") != 1 || Preferences::GetInt("music") != 1) return;
    for (const std::string& group : {musicGroup, carSoundsGroup}) {
        GlobalManager::Instance()->mainMixer.SetVolume(group, muted ? AudioMixer::silent : AudioMixer::full);
    }
}

void GameManager::InterstitialShow(std::string_view name) {
    if (name == "LevelComplete") {
        ads::ShowInterstitial(ScreenName::Complete, 0);
    } else if (name == "LevelFail") {
        ads::ShowInterstitial(ScreenName::Fail, 0);
    } else if (name == "PauseButton") {
        // The second network would let the bus run on, unseen, until its ad appears.
        Time::SetScale(0);
        if (Paused_InterAd) ads::ShowInterstitial(ScreenName::Pause, 0);
    }
}

void GameManager::LevelComplete() {
    Object& panel = *PanelManager::instance->CompletePanel;
    // A repeated call while the panel is open stops here, so one win sends its events, speaks its
    // praise and raises SessionCounter once.
    if (panel.IsActive()) return;
    AudioManager::Instance()->StopLoop(false);
    RenderSettings::Get().fog.on = false;
    MainCamera->SetActive(false);
    isLevelComplete = true;
    StoreProgress();
    AdsManager::LevelCompleteEvents();
    player->SetActive(false);
    panel.SetActive(true);
    Praise();
    ShowCompleteAds();
}

void GameManager::ShowCompleteAds() {
    // The counter goes up on each win that gets here, whether or not a review is due, because
    // AddInt runs before the test.
    if (IsReviewDue(Preferences::AddInt("SessionCounter"))) {
        // Set before the prompt opens, so the player's answer does not matter: IsReviewDue stays
        // false for as long as the stored value is not 0.
        Preferences::SetInt("rateus", 1);
        isAdShiftedToNextButton = true;
        ads::ShowLargeBanner(ScreenName::Complete);
        InAppReviewManager::Review();
        // Leaves before the interstitial, which would otherwise compete with the review prompt for
        // the screen.
        return;
    }
    if (WinPanel::instance->IsOfferingItem()) {
        ads::HideBanners();
    } else {
        ads::ShowLargeBanner(ScreenName::Complete);
    }
    InterstitialShow("LevelComplete");
}

// Works in two stages. The first opens the fail panel with the revive offer on top, and is skipped
// if the panel is already open. The second, with the voice and the ads, runs only when
// Collide::hasRevived is set; before that, the ads wait until the offer is declined in
// GameplayVideoPanel::TurnSelfOffRevive.
void GameManager::LevelFail() {
    AudioManager::Instance()->StopLoop(false);
    PanelManager& panels = *PanelManager::instance;
    if (!panels.FailPanel->IsActive()) {
        reverse_sound->Stop();
        MainCamera->SetActive(false);
        UIManager::instance->HUDPanel->SetActive(false);
        panels.FailPanel->SetActive(true);
        panels.revivePanel->SetActive(true);
        isLevelFail = true;
        carSounds->SetActive(false);
        AdsManager::LevelFailEvents();
    }
    if (!Collide::hasRevived) return;
    Say(&AudioClips::voiceFail);
    ads::ShowLargeBanner(ScreenName::Fail);
    InterstitialShow("LevelFail");
}

void GameManager::Nextlevel() {
    // Disabled first, so a second tap cannot start another load.
    NextBtn->Get<Button>()->interactable = false;
    PlaySound(&AudioClips::nextButtonClick);
    const PanelManager& panels = *PanelManager::instance;
    for (const Ref<Object>& panel : {panels.FailPanel, panels.PausePanel}) {
        if (!panel->IsActive()) continue;
        // A paused level has a time scale of 0, and the scene loader waits in scaled time, so the
        // load would never finish without this.
        Time::SetScale(1);
        panel->SetActive(false);
    }

    const ModeInfo& mode = CurrentMode();
    if (mode.IsNumbered() && !panels.AdEventSend) ads::SetLevelContext(mode.CurrentLevel());
    AdsManager& bridge = *AdsManager::Instance();
    if (!bridge.IsLoadingScreenShown()) bridge.LoadingScreenEnable();

    // The cursor is not advanced here; it is compared as it stands. With a total of 40, cursor 40
    // still loads a level and 41 falls through to the menu.
    if (mode.IsNumbered() && mode.CurrentLevel() <= *mode.total) {
        AdsManager::LevelStartEvents();
        LevelManager::instance->SelectScene();
        return;
    }
    if (mode.mode != Modes::dailyChallenge) MainMenu::isModeSelectionPanel = true;
    ads::ResetModeAndLevel();
    menu();
}

void GameManager::menu() {
    // The loader that DelayLoad calls waits in scaled time, so a paused level has to run again
    // first.
    Time::SetScale(1);
    PlayClick();
    PanelManager::instance->Owner().SetActive(false);
    AdsManager::Instance()->LoadingScreenEnable();
    AudioManager::Instance()->StopVoiceOver();
    Vehicle_MobileButtons::carController = nullptr;
    player->Destroy();
    // What a pause caught waiting, such as the end of a respawn, would find no bus.
    CancelScheduled();
    UIManager::instance->CancelScheduled();
    LevelManager::instance->CancelScheduled();
    // Must follow the cancelling above, which would drop this call along with the rest and leave
    // the player on the loading screen.
    Schedule(*this, &GameManager::DelayLoad, 2s);

    // When several flags are set, pause outranks complete, and complete outranks fail. After a
    // fail, a revive and a win, both isLevelFail and isLevelComplete are true, and Complete_Home_
    // is sent.
    if (isLevelPaused) {
        SendModeEvent("Pause_Home_");
    } else if (isLevelComplete) {
        SendModeEvent("Complete_Home_");
    } else if (isLevelFail) {
        SendModeEvent("Fail_Home_");
    }
    isLevelPaused = isLevelComplete = isLevelFail = false;
}

void GameManager::DelayLoad() {
    EndTryOnceRide();
    AdsManager::Instance()->LoadScenee("MainMenu");
}

// Acts only when the bus being driven is the one on trial. With TryOnceBus 4, PreviousBus 2 and
// busNum 4, Bus becomes 2 and the other two keys become -1. A missing TryOnceBus reads as -1,
// which matches no real bus, so an ordinary drive changes nothing.
void GameManager::EndTryOnceRide() {
    if (Preferences::GetInt("TryOnceBus", noBus) != MainMenu::busNum) return;
    Preferences::SetInt("TryOnceBus", noBus);
    Preferences::SetInt("Bus", Preferences::GetInt("PreviousBus"));
    Preferences::SetInt("PreviousBus", noBus);
}

// Reloads the open scene with the same mode and level. EndTryOnceRide is not called on this path,
// so a bus on trial stays for the new attempt.
void GameManager::Retry() {
    // The loader waits in scaled time.
    Time::SetScale(1);
    PlayClick();
    // No loading screen covers that wait, and it is too late for any other choice.
    PanelManager::instance->Owner().GetOrAdd<CanvasGroup>().takesTouch = false;
    UIManager::instance->SetEnabled(false);
    AdsManager::Instance()->LoadScenee(Scenes::ActiveName());
}

}  // namespace kerbside
