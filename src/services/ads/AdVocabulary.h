#pragma once

// The ad manager's enumerations. Their members' names appear in log texts, record keys and analytics events.

#include <functional>

#include "services/analytics/AdContextNames.h"

namespace kerbside::mediation {

enum class InitilizeStatus { None, Initilizing, Initilized, Failed };

enum class AdLoadPriority {
    SmallBanner = 1,
    LargeBanner,
    Interstitial,
    Rewarded,
    RewardedInterstitial,
    Native,
    AdaptiveBanner,
    SmartBanner,
    AppOpen,
    InterstitialStatic,
    CustomBanner,
    NativeFullScreen,
};

enum class EventName {
    Ad_Initilization,
    Ad_SmallBanner,
    Ad_SmallBannerGamePlay,
    Ad_LargeBanner,
    Ad_AdaptiveBanner,
    Ad_SmartBanner,
    Ad_Interstitial,
    Ad_InterstitialStatic,
    Ad_InterstitialBackfill,
    Ad_InterstitialBackfill_2,
    Ad_RewardedVideo,
    Ad_RewardedInterstitial,
    Ad_AppOpen,
    Ad_AppOpen_Backfill,
    Ad_AppOpen_Backfill_2,
    Ad_CustomBanner,
    Ad_NativeOverlay,
    Ad_NativeOverlayFullScreen,
};
enum class ParameterKey { myParameter, ECPM };
enum class ParameterValue { AdRequestSend, AdRequestSuccess, AdRequestFail, AdShow, AdComplete };

enum class BannerType {
    SmallBannerType,
    SmallBannerGamePlayType,
    LargeBannerType,
    AdaptiveBannerType,
    SmartBannerType,
    CustomBannerType,
};
enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

enum class NativeAdName { NativeOverlay, NativeOverlayFullScreen };
enum class NativeAdType { SmallBannerNative, MediumRectNative };
enum class NativeCustomType { PreDefined, SetAsThisRectObject };
enum class NativeAdPosition { Top = 1, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, FullScreen };
/// In tenths of the screen's width or height.
enum class NativePreDefineSize {
    _10_Percent = 1,
    _20_Percent,
    _30_Percent,
    _40_Percent,
    _50_Percent,
    _60_Percent,
    _70_Percent,
    _80_Percent,
    _90_Percent,
    _100_Percent,
};

enum class InterstitialType { interstitial, interstitialStatic };
enum class RewardedType { rewardedVideo, rewardedInterstitial };
enum class AdvertisementType { Interstitial = 1, InterstitialStatic, Rewarded, RewardedInterstitial, AppOpen };

enum class ANRSupervisorObservingANRState { Start, Stop };

/// Tells the caller of a show how it ended: true after an ad (for a reward video, after the reward). May be empty.
using AfterAd = std::function<void(bool)>;

}  // namespace kerbside::mediation
