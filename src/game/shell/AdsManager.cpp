/*
 * Keeps the long-lived side of the manager: claiming the single instance, changing scenes, the
 * loading screen and the play-time counters. A scene change loads the scene held back, frees
 * unused assets, and only then lets it activate. One flag spans that whole sequence and turns away
 * a second request.
 */
#include "game/shell/AdsManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Catalog.h"
#include "engine/core/Scenes.h"
#include "game/menu/LoadingScreenAnim.h"
#include "game/shell/Ads.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "services/ads/AdsManager_AdmobMediation.h"

namespace kerbside {
namespace {

/// Adds this launch to a counter of play time, unless that has reached its limit.
void CountPlayTime(std::string_view key, Seconds limit) {
    // The limit is tested before adding, so the total can pass it: 35,000 s of a 36,000 s limit
    // plus a run of 2,000 s stores 37,000, and later runs add nothing.
    const float counted = Preferences::GetFloat(key);
    if (counted < limit.count()) Preferences::SetFloat(key, counted + Time::Now());
}

}  // namespace

void AdsManager::OnCreate() {
    // Only the object that claims the instance connects, so a duplicate cannot grant a reward a
    // second time.
    if (ClaimInstance()) AdsManager_AdmobMediation::rewardEarned.Connect(*this, GetReward);
}

void AdsManager::OnDestroy() {
    CountPlayTime("TimePlayed", 10h);
    CountPlayTime("TimePlayedToday", 1h);
}

void AdsManager::LoadScenee(std::string scene) {
    if (!isLoadingScene) Run(ChangeScene(std::move(scene)));
}

Routine AdsManager::ChangeScene(std::string scene) {
    const std::shared_ptr<SceneLoading> load = Scenes::LoadHeld(scene);
    isLoadingScene = true;
    while (load->Progress() < SceneLoading::readyProgress) co_await NextFrame();
    co_await CleanupMemory();
    co_await Wait(0.5s);
    // The new scene may take over only from here, after the cleanup and the pause.
    load->AllowActivation();
    isLoadingScene = false;
}

Routine AdsManager::CleanupMemory() {
    co_await NextFrame();
    Catalog::UnloadUnused();
    co_await EndOfFrame();
}

void AdsManager::LoadingScreenEnable(Seconds AnimationTime) {
    LoadingScreen->SetActive(true);
    ads::ShowLargeBanner(ScreenName::Loading, true);
    LoadingScreen->Get<LoadingScreenAnim>()->AnimationTimeerSet(AnimationTime);
}

void AdsManager::LoadingScreenDisable() {
    LoadingScreen->SetActive(false);
    HideBanner(BannerType::LargeBannerType);
}

void AdsManager::AudioListenerSetting() {
    const int sound = Preferences::GetInt("sound");
    const int music = Preferences::GetInt("music");
    // Values other than 0 and 1 can match neither branch: 2 and 0 leave the listener as it was.
    if (sound == 0 && music == 0) {
        Audio::SetListenerPaused(true);
    } else if (sound == 1 || music == 1) {
        Audio::SetListenerPaused(false);
    }
}

bool AdsManager::IsInternetConnection() {
    return Device::IsOnline();
}

}  // namespace kerbside
