/*
 * Forwards presses to the ad manager, with arguments fixed here so that a kind of ad can be tried
 * without the game around it. Banners come in two sets: one lies at a fixed anchor, and the other
 * goes through `ShowOver` and `HideOver` with a rectangle. A native ad is shown from three stored
 * fields, so its position and sizes are settled before the show. Loading and showing are separate
 * operations for the full-screen ads.
 */
#pragma once

#include <string_view>

#include "services/ads/AdsManager_AdmobMediation.h"

namespace kerbside {

// A declaration is enough, because this header names the type only inside a `Ref` parameter.
class Image;

/// The buttons of the ad manager's developer panel. Each drives one operation, and logs how it ended.
class TestingAdmobMediation : public Component {
public:
    /// When empty, the one on this object.
    Ref<AdsManager_AdmobMediation> adsManager;
    /// The anchor that the three index operations adjust.
    Ref<CustomNativeOverlay> nativeAnchor;

    // The anchor is part of the button: small and smart banners go to the top, the large one to
    // the top left and the adaptive one to the bottom.
    void ShowSmallBanner() { Manager().ShowBanner(BannerType::SmallBannerType, AdPosition::Top); }
    void ShowLargeBanner() { Manager().ShowBanner(BannerType::LargeBannerType, AdPosition::TopLeft); }
    void ShowAdaptiveBanner() { Manager().ShowBanner(BannerType::AdaptiveBannerType, AdPosition::Bottom); }
    void ShowSmartBanner() { Manager().ShowBanner(BannerType::SmartBannerType, AdPosition::Top); }
    // `HideBanners` takes no kind, so the four hide operations without a rectangle make the same
    // call.
    void HideSmallBanner() { Manager().HideBanners(); }
    void HideLargeBanner() { Manager().HideBanners(); }
    void HideAdaptiveBanner() { Manager().HideBanners(); }
    void HideSmartBanner() { Manager().HideBanners(); }

    // Over a rectangle, whose object is switched with the banner.
    void ShowSmallBanner(Ref<UiRect> rect) { ShowOver(BannerType::SmallBannerType, rect); }
    void ShowLargeBanner(Ref<UiRect> rect) { ShowOver(BannerType::LargeBannerType, rect); }
    void ShowAdaptiveBanner(Ref<UiRect> rect) { ShowOver(BannerType::AdaptiveBannerType, rect); }
    void ShowSmartBanner(Ref<UiRect> rect) { ShowOver(BannerType::SmartBannerType, rect); }
    // The kind is dropped here as well: `HideOver` gets just the rectangle, so it has to be the
    // one that the show was given.
    void HideSmallBanner(Ref<UiRect> rect) { HideOver(rect); }
    void HideLargeBanner(Ref<UiRect> rect) { HideOver(rect); }
    void HideAdaptiveBanner(Ref<UiRect> rect) { HideOver(rect); }
    void HideSmartBanner(Ref<UiRect> rect) { HideOver(rect); }

    // The rectangle is the one argument that the panel supplies; the others are fixed.
    void LoadNative(Ref<UiRect> rect) { Manager().LoadNativeInternal(rect, false, {}, false); }
    // Sends the three fields as they stand at the press. Until one is changed, that is `Top` with
    // `_100_Percent` for both width and height.
    void ShowNative() { Manager().ShowNative(nativeAdPositionCustom, nativeAdWidth, nativeAdHight); }
    void ShowNativeFullScreen() { Manager().ShowNativeFullScreen(1); }
    // The flag runs against the destroying: true goes with the plain hide, false with the button
    // that also destroys.
    void HideNative() { Manager().HideNative(true); }
    void HideNativeAndDestroy() { Manager().HideNative(false); }
    void IsNativeLoaded();
    /// From `Top` to `FullScreen`.
    void NativeCustomAdPosition(int index);
    // From the largest size down.
    void NativeCustomAdWidth(int index);
    void NativeCustomAdHight(int index);

    void LoadInterstitial() { Manager().LoadInterstitial(mediation::InterstitialType::interstitial); }
    void LoadInterstitialStatic() { Manager().LoadInterstitial(mediation::InterstitialType::interstitialStatic); }
    void LoadRewarded() { Manager().LoadRewardedAd(mediation::RewardedType::rewardedVideo); }
    void LoadRewardedInterstitial() { Manager().LoadRewardedAd(mediation::RewardedType::rewardedInterstitial); }
    void LoadAppOpenAd() { Manager().LoadAppOpenAd(); }
    void ShowInterstitial();
    void ShowInterstitialStatic();
    void ShowRewarded();
    void ShowRewardedInterstitial();
    void ShowAppOpenAd();

    void ShowAdInspector() { Manager().ShowAdInspector(); }
    void ChangeColor(Ref<Image> image);
    // The text is an argument and not the format string, so braces in it are logged as they are:
    // "{0}" comes out as "{0}".
    void DebugSomething(std::string_view text) { Log::Debug("{}", text); }

private:
    using BannerType = mediation::BannerType;

    // Returns a reference, so the operations above have no empty case of their own.
    AdsManager_AdmobMediation& Manager();
    void ShowOver(BannerType banner, Ref<UiRect> rect);
    void HideOver(Ref<UiRect> rect);

    // This and the two sizes below are the state that `ShowNative` reads.
    mediation::NativeAdPosition nativeAdPositionCustom = mediation::NativeAdPosition::Top;
    mediation::NativePreDefineSize nativeAdWidth = mediation::NativePreDefineSize::_100_Percent;
    mediation::NativePreDefineSize nativeAdHight = mediation::NativePreDefineSize::_100_Percent;
};

}  // namespace kerbside
