#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "services/second_network/BannerSlot.h"
#include "services/second_network/FullScreenSlot.h"
#include "services/second_network/SecondNetworkSettings.h"

namespace kerbside {

/// The persistent manager of the second ad network, which the game turns to when the first has no interstitial or
/// reward video. It borrows the first manager's overlay and reward hand-over. Each format is a slot that it owns.
class AdsManager_Bigo : public Singleton<AdsManager_Bigo>, public secondNetwork::SecondNetworkSettings {
public:
    using Action = secondNetwork::Action;
    using AfterAd = secondNetwork::AfterAd;
    using BannerPosition = secondNetwork::BannerPosition;
    using BannerType = secondNetwork::BannerType;
    using InitilizeStatus = secondNetwork::InitilizeStatus;
    using Position = SecondNetworkBanner::Position;

    InitilizeStatus initilizeSDKStatus = InitilizeStatus::None;

    // Start-up and gates

    /// Drops the action when a gate refuses, or when the network is starting already.
    void InitilizeSDK(Action afterInitilize = {});
    bool IsInitilized() const { return initilizeSDKStatus == InitilizeStatus::Initilized; }
    void LoadInitialAds();
    void SetNewAdIDsFromRemoteConfig(std::string_view adType, const std::string& newAdID);
    static bool IsInternetConnection();
    /// Decided once for the installation.
    bool IsLowTotalRAM() const;
    /// The free memory in kB, if the system reports it.
    static std::optional<int> LoadMemoryInfo();
    /// In MB; -1 means `memoryThreshHold`.
    bool IsLowAvailableMemory(int threshold = -1) const;
    bool IsShortOfMemory(int threshold) const { return IsLowTotalRAM() || IsLowAvailableMemory(threshold); }
    bool MayRequest(int threshold) const { return IsInternetConnection() && !IsShortOfMemory(threshold); }

    // Full-screen ads

    void InitializeInterstitialAds(const Action& afterInitilize = {}) { interstitial.Initialize(afterInitilize); }
    void LoadInterstitial() { interstitial.Load(); }
    bool IsInterstitialLoaded(bool onlyCheck) { return onlyCheck ? interstitial.IsReady() : interstitial.IsLoaded(); }
    /// Sets the time scale as the ad appears, or at once when there is none.
    void ShowInterstitial(float afterAdTimeScale, AfterAd actionAfterAd = {});

    void InitializeRewardedAds(const Action& afterInitilize = {}) { rewarded.Initialize(afterInitilize); }
    void LoadRewardedVideo() { rewarded.Load(); }
    bool IsRewardedVideoLoaded() { return rewarded.IsLoaded(); }
    /// The action is not called for a video that is left early.
    void ShowRewardedVideo(AfterAd actionAfterAd = {}) { rewarded.Show(std::move(actionAfterAd)); }
    void GetReward();

    void InitializeAppOpenAds(const Action& afterInitilize = {}) { appOpen.Initialize(afterInitilize); }
    void LoadAppOpen() { appOpen.Load(); }
    bool IsAppOpenLoaded() { return appOpen.IsLoaded(); }
    void ShowAppOpen(AfterAd actionAfterAd = {}) { appOpen.Show(std::move(actionAfterAd)); }

    // Banners. Only one of the two is on screen at a time; `Centered` keeps a banner where it last was.

    void ShowBanner(BannerType banner, BannerPosition pos);
    void HideBanners() { HideShowingBanners(false); }
    bool IsBannerLoaded(BannerType banner) { return SlotOf(banner).IsLoaded(); }
    void SaveLastBannerStatus() { HideShowingBanners(true); }
    void LoadLastBannerStatus();

    void InitializeBannerAds(Position pos, const Action& afterInitilize = {}) { small.Initialize(pos, afterInitilize); }
    void ShowSmallBanner(Position pos) { small.Show(pos); }
    void HideSmallBanner(bool isFromFocus) { small.Hide(isFromFocus); }
    void ShowBannerBG(Position pos) { small.ShowBackground(pos); }
    void HideBannerBG() { small.HideBackground(); }
    Ref<UiRect> GetBannerBG() const { return small.Background(); }
    Ref<UiRect> GetBannerBGTxt() const { return small.BackgroundLabel(); }

    void InitializeMRecAds(Position pos, const Action& afterInitilize = {}) { large.Initialize(pos, afterInitilize); }
    void ShowLargeBanner(Position pos) { large.Show(pos); }
    void HideLargeBanner(bool isFromFocus) { large.Hide(isFromFocus); }
    void ShowMRecBG(Position pos) { large.ShowBackground(pos); }
    void HideMRecBG() { large.HideBackground(); }
    Ref<UiRect> GetMRecBG() const { return large.Background(); }
    Ref<UiRect> GetMRecBGTxt() const { return large.BackgroundLabel(); }

    // Shared by the slots

    void SendAnalytics(secondNetwork::EventName eventName, secondNetwork::ParameterKey parameterKey,
                       secondNetwork::ParameterValue parameterValue) const;
    void ShowDebugLog(std::string_view message) const;
    /// The delay is real time. What the action throws is dropped.
    void ActionsPerformWithDelay(Action action, Seconds delay);

private:
    using BannerSlot = secondNetwork::BannerSlot;
    using FullScreenSlot = secondNetwork::FullScreenSlot;

    void OnCreate() override;
    void OnStart() override;
    void OnSuspend(bool suspended) override;
    void OnFocus(bool focused) override;

    Routine InitBigo_AfterRemoteDataFetch();
    void OnInitialized(const Action& afterInitilize);
    void Preload(secondNetwork::AdLoadPriority format);
    BannerSlot& SlotOf(BannerType banner) { return banner == BannerType::SmallBannerType ? small : large; }
    void HideShowingBanners(bool isFromFocus);

    FullScreenSlot interstitial{*this, FullScreenSlot::Kind::Interstitial};
    FullScreenSlot rewarded{*this, FullScreenSlot::Kind::Rewarded};
    FullScreenSlot appOpen{*this, FullScreenSlot::Kind::AppOpen};
    BannerSlot small{*this, BannerType::SmallBannerType};
    BannerSlot large{*this, BannerType::LargeBannerType};
};

}  // namespace kerbside
