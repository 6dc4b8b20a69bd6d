// The way from the splash picture to the menu.

#include <utility>

#include "game/menu/SavedGame.h"
#include "game/shell/Ads.h"
#include "game/shell/AdsManager.h"
#include "platform/Preferences.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/banner_holder/BannerHolder.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside {
namespace {

constexpr Seconds splashTime = 4s;
// The longest wait for remote values, 6 + 8 × 1 + 0.5 = 14.5 s, just fits in this. Polling for the
// app-open ad can add 8 s more.
constexpr Seconds bootLoadingTime = 15s;
/// The services are left to start up for this long before anything is asked of them.
constexpr Seconds servicesHeadStart = 6s;
constexpr int remotePolls = 8;
constexpr int appOpenPolls = 4;

// A manager that does not exist yet counts as not fetched, so the polling simply goes on.
bool AreRemoteValuesFetched() {
    const Ref<RemoteConfigManager_Firebase> remote = RemoteConfigManager_Firebase::Instance();
    return remote && remote->IsRemoteValueFetched();
}

}  // namespace

void AdsManager::OnStart() {
    Time::SetScale(1);
    Preferences::SetInt("SessionCounter", 0);
    for (const char* setting : {"sound", "music", "isSteering"}) {
        // Only missing keys are filled in, so a setting that the player has turned off stays 0.
        if (!Preferences::Has(setting)) Preferences::SetInt(setting, 1);
    }
    ads::SetContext(AdType::LargeBanner, ScreenName::Splash);
    if (BannerHolder::Instance) {
        BannerHolder::Instance->OnClickedClose.Connect(*this, &AdsManager::BannerBG_CloseButtonClick);
    }
    SetBannerCross(false);
    initRoutine = Run(Initialization());
}

// Offline, the splash leads straight to the menu. Online, the remote values decide between an
// app-open ad and a check of the menu's ads; each path ends in `SceneLoad`.
Routine AdsManager::Initialization() {
    co_await Wait(splashTime);
    SplashScreen->SetActive(false);
    if (IsInternetConnection()) {
        LoadingScreenEnable(bootLoadingTime);
        co_await WaitForRemoteValues();
        const bool appOpen = RemoteBool(RemoteKey::AppOpen);
        smallBannerBG_CrossButtonShow = RemoteBool(RemoteKey::SmallBannerBGCrossBtn);
        largeBannerBG_CrossButtonShow = RemoteBool(RemoteKey::LargeBannerBGCrossBtn);
        if (appOpen) {
            co_await OpenWithAd();
            // `OpenWithAd` sees to loading the menu itself, so the call at the end must not be
            // reached from here.
            co_return;
        }
        if (!AreMenuAdsLoaded()) co_await Wait(3s);
    }
    SceneLoad();
}

Routine AdsManager::WaitForRemoteValues() {
    co_await Wait(servicesHeadStart);
    for (int poll = 0; poll < remotePolls && !AreRemoteValuesFetched(); ++poll) co_await Wait(1s);
    co_await Wait(0.5s);
}

Routine AdsManager::OpenWithAd() {
    for (int poll = 0; poll < appOpenPolls && !IsAppOpenAdLoaded(); ++poll) co_await Wait(2s);
    ads::SetContext(AdType::AppOpen, ScreenName::Loading);
    if (IsAppOpenAdLoaded()) {
        // The result is ignored: the menu has to load whether or not the ad was shown.
        ShowAppOpenAd([bridge = Ref(*this)](bool) { bridge->SceneLoadWithDelay(); });
    } else {
        SceneLoad();
    }
}

bool AdsManager::AreMenuAdsLoaded() {
    // Asking also starts a missing ad loading, and the chain stops at the first one missing, so
    // those after it are not asked for in that call.
    return IsBannerLoaded(BannerType::LargeBannerType) && IsNativeLoaded(false) &&
           IsInterstitialLoaded(InterstitialType::interstitialStatic) &&
           IsInterstitialLoaded(InterstitialType::interstitial);
}

void AdsManager::SceneLoadWithDelay() {
    // The scene change waits in scaled time, so a scale left at 0 would stall it.
    Time::SetScale(1);
    Schedule(*this, &AdsManager::SceneLoad, 0.15s);
}

void AdsManager::SceneLoad() {
    // Sets the flag and tests its old value in one step, so a later call returns before it can
    // send the start event again.
    if (std::exchange(isSceneLoading, true)) return;
    CancelScheduled(*this, &AdsManager::SceneLoad);
    // Ends the boot routine if it is still waiting, as this may be called from outside it.
    initRoutine.Stop();
    FirebaseAnalyticsManager::SendAnalytics(savedGame::IsNewPlayer() ? "Game_Start_NewUser" : "Game_Start_ReSession");
    LoadScenee("MainMenu");
}

}  // namespace kerbside
