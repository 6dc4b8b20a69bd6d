#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "platform/ads/AdLayout.h"
#include "services/ads/AdManagerSettings.h"

namespace kerbside {

class CustomNativeOverlay;
class UiRect;
namespace mediation {
struct AdParts;
}

/// The persistent manager of the first ad network: it loads and shows every format, and owns the overlay that announces
/// any full-screen ad. It is only the front; each concern is a member of `mediation::AdParts`. Main thread only.
///
/// A `specificID` asks for one ad unit, and an empty one for any. A `loadingAdBGTimer` is how long the overlay stands
/// before the ad; zero or less means `loadingAdTimeDelay`.
class AdsManager_AdmobMediation : public Singleton<AdsManager_AdmobMediation>, public mediation::AdManagerSettings {
public:
    using AdvertisementType = mediation::AdvertisementType;
    using AfterAd = mediation::AfterAd;
    using BannerPosition = mediation::BannerPosition;
    using BannerType = mediation::BannerType;
    using InitilizeStatus = mediation::InitilizeStatus;
    using InterstitialType = mediation::InterstitialType;
    using NativeAdPosition = mediation::NativeAdPosition;
    using NativePreDefineSize = mediation::NativePreDefineSize;
    using RewardedType = mediation::RewardedType;

    /// A reward video of either network has been watched. The game's reward dispatcher listens.
    static inline Event<> rewardEarned;
    /// Cross-promotion sets it while a creative of its own covers the screen.
    static inline bool isUTMShowingFullScreenAd = false;

    InitilizeStatus initilizeStatus = InitilizeStatus::None;
    /// Clear it before leaving the app for a link or a prompt, so that no ad greets the player's return.
    bool IsAppOpenCanShow = true;
    bool IsAdmobShowingFullScreenAd = false;
    bool IsNativeShow = false;
    /// The time scale that was saved when the application was last suspended.
    float lastTimeScale = 1;

    AdsManager_AdmobMediation();
    ~AdsManager_AdmobMediation() override;

    // Start-up

    /// True once the network is ready. Otherwise starts it if it can, and only then runs the action when it is.
    bool CheckInitialization(bool isCallingFromStartFunc = false, std::function<void()> actionAfterInitilize = {});
    void InitializeAds(bool isCallingFromStartFunc = false, std::function<void()> actionAfterInitilize = {});
    void LoadInitialAds();
    void ShowUserConsent();
    void ShowAdInspector();

    // Identifiers and gates

    const std::vector<std::string>& GetAdIDsList(AdvertisementType adType);
    const std::vector<std::string>& GetAdIDsList(BannerType banner);
    void AddNewAdIDs(std::string_view remoteKey, const std::vector<std::string>& data);
    void SetNewAdIDsFromRemoteConfig(std::string_view adType, const std::string& newAdID);
    static bool IsInternetConnection();
    /// In MB; -1 means `memoryThreshHold`.
    bool IsLowMemory(int threshold = -1);

    // Banners

    void ShowBanner(BannerType banner, BannerPosition pos);
    void ShowBanner(BannerType banner, AdPosition pos);
    /// For the custom banner only.
    void ShowBanner(BannerType banner, Ref<UiRect> rectTransform);
    bool IsBannerLoaded(BannerType banner, bool loadIfNotLoaded = false, bool isShowAfterLoad = false);
    /// Whether the banner is wanted on screen, loaded or not.
    bool IsBannerShowing(BannerType banner) const;
    void SetBannerShowing(BannerType banner, bool status);
    void HideBanner(BannerType banner);
    void HideBanners();
    AdPosition LastBannerPosition(BannerType banner) const;
    static AdPosition GetAdmobBannerPosition(BannerPosition pos);
    void PreLoadCustomBanner();
    void BannerAutoReload_Start(BannerType bannerType);
    void BannerAudoReload_Stop();

    // Native overlays

    /// The rectangle and the show mark have no effect: a native is never shown by its load.
    void LoadNativeInternal(Ref<UiRect> nativeRect, bool isShowAfterLoad, const std::string& specificID,
                            bool isFullScreenNative);
    void LoadNative(Ref<UiRect> nativeRect, const std::string& specificID = {}, bool isFullScreenNative = false);
    bool IsNativeLoaded(bool loadIfNotLoaded, bool isShowAfterLoad, const std::string& specificID,
                        bool isFullScreenNative, bool isFullScreenPriorityCheck);
    void ShowNative(Ref<UiRect> nativeRect, const std::optional<NativeAdOptions>& nativeAdOption,
                    const std::optional<NativeTemplateStyle>& nativeTempStyle, AdPosition nativeAdPosition,
                    bool isFullScreenNative = false, const std::string& specificID = {});
    void ShowNative(NativeAdPosition adPosition, NativePreDefineSize adWidth, NativePreDefineSize adHight,
                    const std::optional<NativeAdOptions>& nativeAdOption = {},
                    const std::optional<NativeTemplateStyle>& nativeTempStyle = {}, bool isFullScreenNative = false,
                    const std::string& specificID = {});
    void HideNative(bool isFromFocus = false, bool isFullScreenNative = false);

    // Full-screen ads

    void LoadInterstitial(InterstitialType type, const std::string& specificID = {});
    bool IsInterstitialLoaded(InterstitialType interstitialType, bool onlyCheckThisTypeOfAd = false,
                              bool loadIfNotLoaded = true, const std::string& specificID = {});
    /// Sets the time scale at once, whether or not there is an ad.
    void ShowInterstitial(InterstitialType interstitialType, float afterAdTimeScale, AfterAd actionAfterAd = {},
                          const std::string& specificID = {}, Seconds loadingAdBGTimer = -1s, bool showAdBreak = false);

    void LoadRewardedAd(RewardedType rewardedType, const std::string& specificID = {});
    bool IsRewardedLoaded(RewardedType rewardType, bool onlyCheckThisTypeOfAd = false, bool loadIfNotLoaded = true,
                          const std::string& specificID = {});
    /// The action is not called for a video that is left early.
    void ShowRewardedAd(RewardedType rewardedType, AfterAd actionAfterAd = {}, const std::string& specificID = {},
                        Seconds loadingAdBGTimer = -1s);
    /// Raises `rewardEarned` 0.2 s from now.
    void GetReward(bool AdCompleted);
    /// Raises it at once.
    static void GetRewardCustomCode();

    void LoadAppOpenAd(const std::string& specificID = {});
    bool IsAppOpenAdLoaded(bool loadIfNotLoaded = true, const std::string& specificID = {});
    void ShowAppOpenAd(AfterAd actionAfterAd = {}, const std::string& specificID = {}, Seconds loadingAdBGTimer = -1s,
                       bool showAdBreak = false);

    void ShowNativeFullScreen(float afterAdTimeScale, AfterAd actionAfterAd = {}, const std::string& specificID = {},
                              Seconds loadingAdBGTimer = -1s, bool showAdBreak = false);
    void HideNativeFullScreen();

    // The loading-ad overlay and the native page, which are children of this object

    Ref<Object> LoadingAdBG();
    Ref<Object> LoadingAdsText();
    Ref<Object> NativeFullScreen();
    Ref<CustomNativeOverlay> NativeFullScreenAdContentScript();
    /// Hides the banner or native on screen. Unless something hides it earlier, it goes 3 s after its countdown.
    void ShowLoadingAdBG(bool showAdBreak, Seconds loadingAdBGTimer);
    /// Turns the overlay into a plain black backdrop.
    void SaveLoadingAdBGState();
    void HideLoadingAdBG();
    /// Brings back what the overlay hid.
    void AfterLoadingBGBannerToShow();

    // Shared by the other ad services

    /// The delay is real time. Disabling the manager cancels the action; what it throws goes to the debug log.
    void ActionsPerformWithDelay(std::function<void()> action, Seconds delay);
    void ShowDebugLog(std::string_view message) const;

    /// For the components that work with the manager from the same folder.
    mediation::AdParts& Parts() const { return *parts; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnSuspend(bool suspended) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    Routine ActionPerformIenumerator(std::function<void()> action, Seconds delay);

    std::unique_ptr<mediation::AdParts> parts;
};

}  // namespace kerbside
