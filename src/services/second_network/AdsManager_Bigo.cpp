/*
 * Runs a second advertising network beside the first: it starts the SDK, loads ads ahead of time,
 * and shows or hides banners and full-screen ads through slots. OnStart leads through SetIDs to
 * InitilizeSDK, whose callback sets the status and spaces out the preloads. Remote switches decide
 * which formats are preloaded, while focus and suspend events drive the hiding and restoring of
 * banners and the check for lost close events. Rewards, and the time scale after an interstitial,
 * are shared with the first network's manager.
 */
#include "services/second_network/AdsManager_Bigo.h"

#include "platform/Device.h"
#include "platform/Preferences.h"
#include "services/Quietly.h"
#include "services/ads/AdsManager_AdmobMediation.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside {
namespace {

using secondNetwork::AdLoadPriority;
using secondNetwork::EventName;
using secondNetwork::ParameterKey;
using secondNetwork::ParameterValue;

constexpr Seconds firstPreloadDelay = 0.1s;
constexpr Seconds preloadInterval = 2s;
/// How long after the game's return a close event may still arrive.
constexpr Seconds closeEventGrace = 0.5s;

/// The same remote switches as the first network's, except that a missing one counts as off.
bool IsPreloadAllowed(AdLoadPriority format) {
    // The order must follow AdLoadPriority, counted from 1: value 1 reads isSmallBannerLoad and
    // value 5 isAppOpenLoad. A value outside 1 to 5 makes at() throw.
    constexpr std::array keys{"isSmallBannerLoad", "isLargeBannerLoad", "isInterstitialLoad", "isRewardedLoad",
                              "isAppOpenLoad"};
    return RemoteBool(keys.at(static_cast<std::size_t>(format) - 1));
}

}  // namespace

void AdsManager_Bigo::OnCreate() {
    ClaimInstance();
}

void AdsManager_Bigo::OnStart() {
    Run(InitBigo_AfterRemoteDataFetch());
}

Routine AdsManager_Bigo::InitBigo_AfterRemoteDataFetch() {
    co_await WaitReal(0.2s);
    // The identifiers are set before the automatic start is considered, so this step also happens
    // when InitilizeSDK is left to a caller.
    SetIDs();
    if (!isAutoInitilize) co_return;
    co_await WaitReal(delayTime);
    InitilizeSDK();
}

void AdsManager_Bigo::InitilizeSDK(Action afterInitilize) {
    // A refused call leaves the status at None and can be repeated. Once a start has begun,
    // further calls return here and their afterInitilize is dropped.
    if (!MayRequest(NoInitilizationBelow) || initilizeSDKStatus != InitilizeStatus::None) return;
    initilizeSDKStatus = InitilizeStatus::Initilizing;
    ShowDebugLog("Bigo SDK Initializing...");
    // The callback holds a Ref and tests it, because the manager may be destroyed before the
    // network answers.
    SecondAdNetwork::Get().Initialize(AppID, isTestMode, [self = Ref(*this), action = std::move(afterInitilize)] {
        if (self) self->OnInitialized(action);
    });
    SendAnalytics(EventName::Ad_Initilization_Bigo, ParameterKey::myParameter, ParameterValue::AdRequestSend);
}

void AdsManager_Bigo::OnInitialized(const Action& afterInitilize) {
    ShowDebugLog("Bigo SDK Initialized");
    // The status is set before the caller's action runs, so that the action already finds the SDK
    // initialized. The preloads are scheduled after it.
    initilizeSDKStatus = InitilizeStatus::Initilized;
    if (afterInitilize) afterInitilize();
    LoadInitialAds();
    SendAnalytics(EventName::Ad_Initilization_Bigo, ParameterKey::myParameter, ParameterValue::AdRequestSuccess);
}

void AdsManager_Bigo::LoadInitialAds() {
    using enum AdLoadPriority;
    // An order that was set beforehand is kept; this one only fills an empty list.
    if (adLoadPriority.empty()) adLoadPriority = {AppOpen, SmallBanner, LargeBanner, Interstitial, Rewarded};
    Seconds delay = firstPreloadDelay;
    for (const AdLoadPriority format : adLoadPriority) {
        // A format that is switched off takes no time slot. With the default order and SmallBanner
        // off, AppOpen loads after 0.1 s, LargeBanner after 2.1 s, Interstitial after 4.1 s and
        // Rewarded after 6.1 s.
        if (!IsPreloadAllowed(format)) continue;
        ActionsPerformWithDelay([this, format] { Preload(format); }, delay);
        delay += preloadInterval;
    }
}

void AdsManager_Bigo::Preload(AdLoadPriority format) {
    switch (format) {
        case AdLoadPriority::SmallBanner: return InitializeBannerAds(Position::Middle);
        case AdLoadPriority::LargeBanner: return InitializeMRecAds(Position::Middle);
        case AdLoadPriority::Interstitial: return LoadInterstitial();
        case AdLoadPriority::Rewarded: return LoadRewardedVideo();
        case AdLoadPriority::AppOpen: return LoadAppOpen();
    }
}

void AdsManager_Bigo::SetNewAdIDsFromRemoteConfig(std::string_view adType, const std::string& newAdID) {
    // Each pair holds a reference to a member, so the assignment in the loop changes the manager's
    // own identifier even though the array is const.
    const std::pair<std::string_view, std::string&> identifiers[] = {{"SmallBanner", BannerID},
                                                                     {"LargeBanner", MRecID},
                                                                     {"Interstitial", InterstitialID},
                                                                     {"Rewarded", RewardedID},
                                                                     {"Bigo", AppID}};
    for (const auto& [name, identifier] : identifiers) {
        if (name != adType) continue;
        identifier = newAdID;
        // The address tells whether the application's identifier was the one changed. Going back
        // to None lets InitilizeSDK run again with the new one.
        if (&identifier == &AppID) initilizeSDKStatus = InitilizeStatus::None;
    }
    ShowDebugLog(fmt::format("Modified :{} : {}", adType, newAdID));
}

bool AdsManager_Bigo::IsInternetConnection() {
    return Device::IsOnline();
}

bool AdsManager_Bigo::IsLowTotalRAM() const {
    constexpr std::string_view key = "IsLowTotalRAM";
    // The answer is worked out once and then read from the preferences, so changing the limit
    // later does not affect a device that has already stored it.
    if (!Preferences::Has(key)) {
        constexpr std::array limitsInMb{-1, 512, 1024, 1536, 2048, 3072, 4096};
        // The setting is an index into the table: 0 gives -1, which no memory size falls under,
        // and 2 gives 1024, so a device reporting exactly 1024 MB counts as low.
        const int limit = limitsInMb.at(static_cast<std::size_t>(NoBigoAdsBelowTotalRAM));
        Preferences::SetInt(key, Device::Get().memoryMb <= limit);
    }
    return Preferences::GetInt(key) == 1;
}

std::optional<int> AdsManager_Bigo::LoadMemoryInfo() {
    return Device::AvailableMemoryKb();
}

bool AdsManager_Bigo::IsLowAvailableMemory(int threshold) const {
    if (!isMemoryThreshold || Device::Get().system == Device::System::IPhone) return false;
    const std::optional<int> availableKb = LoadMemoryInfo();
    // An unknown amount counts as enough memory, and a threshold of -1 selects memoryThreshHold.
    // The division drops the remainder: with a threshold of 300, 308223 KB gives 300 and is low,
    // while 308224 KB gives 301 and is not.
    return availableKb && *availableKb / 1024 <= (threshold == -1 ? memoryThreshHold : threshold);
}

void AdsManager_Bigo::ShowInterstitial(float afterAdTimeScale, AfterAd actionAfterAd) {
    interstitial.Show(std::move(actionAfterAd), [afterAdTimeScale] {
        Time::SetScale(afterAdTimeScale);
        // If the player was away during the announcement, the first manager is about to restore what it saved then.
        AdsManager_AdmobMediation::Instance()->lastTimeScale = afterAdTimeScale;
    });
}

void AdsManager_Bigo::GetReward() {
    ShowDebugLog("GetReward() function calls.");
    // The first network's manager grants the reward, so both networks lead to the same one.
    AdsManager_AdmobMediation::GetRewardCustomCode();
}

void AdsManager_Bigo::OnSuspend(bool suspended) {
    if (suspended) return;
    for (FullScreenSlot* slot : {&interstitial, &rewarded, &appOpen}) {
        // The check waits so that a close event arriving shortly after the return is not taken for
        // a lost one.
        ActionsPerformWithDelay([slot] { slot->CheckForLostClose(); }, closeEventGrace);
    }
}

void AdsManager_Bigo::ShowBanner(BannerType banner, BannerPosition pos) {
    // Showing one size hides the other first, so the two banners do not stay up together.
    BannerSlot& other = banner == BannerType::SmallBannerType ? large : small;
    if (other.IsShowing()) other.Hide(false);
    // The two enumerations list the positions in the same order.
    SlotOf(banner).Show(static_cast<Position>(pos));
}

void AdsManager_Bigo::HideShowingBanners(bool isFromFocus) {
    for (BannerSlot* slot : {&small, &large}) {
        if (slot->IsShowing()) slot->Hide(isFromFocus);
    }
}

void AdsManager_Bigo::LoadLastBannerStatus() {
    for (const BannerType banner : {BannerType::SmallBannerType, BannerType::LargeBannerType}) {
        // The restored banner is asked for at Centered, whatever position it was shown at before.
        if (SlotOf(banner).IsShowing()) ShowBanner(banner, BannerPosition::Centered);
    }
}

void AdsManager_Bigo::OnFocus(bool focused) {
    focused ? LoadLastBannerStatus() : SaveLastBannerStatus();
}

void AdsManager_Bigo::SendAnalytics(EventName eventName, ParameterKey parameterKey,
                                    ParameterValue parameterValue) const {
    // The switch is tested here, so callers can report events without checking it themselves.
    if (!isAdsAnalytics) return;
    FirebaseAnalyticsManager::SendAnalytics(EnumName(eventName), std::string(EnumName(parameterKey)),
                                            std::string(EnumName(parameterValue)));
}

void AdsManager_Bigo::ShowDebugLog(std::string_view message) const {
    if (isDebugLog) Log::Debug("<color=yellow>Bigo Log :</color> {}", message);
}

void AdsManager_Bigo::ActionsPerformWithDelay(Action action, Seconds delay) {
    Run(QuietlyAfter(delay, std::move(action)));
}

}  // namespace kerbside
