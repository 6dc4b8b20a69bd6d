/*
 * Spells the remote keys once for the compiler to check. RemoteKeyName turns a member into text
 * through EnumName, so renaming a member changes the key that is looked up.
 */
#pragma once

namespace kerbside {

/// The remote keys: each member's name is its key. `Other` is a placeholder that is never read.
enum class RemoteConfig_Key_Enum {
    Anr_Supervisor,
    appOpenAdIDRemoteValue,
    BannerMemoryThreshold,
    DebugLog,
    // AdsManager_Bigo names this key and four other load switches as plain text, so a rename here
    // does not reach it.
    isSmallBannerLoad,
    isSmartBannerLoad,
    isRewardedLoad,
    isAppOpenLoad,
    isInterstitialLoad,
    isAdaptiveBannerLoad,
    isNativeOverlayLoad,
    isNativeOverlayFullScreenLoad,
    isUniqueIDsOnly_AdRevAnalytics,
    isAppOpenOrNativeOnAppStateChange,
    isLargeBannerLoad,
    InterstitialMemoryThreshold,
    InitilizationMemoryThreshold,
    isAppOpenOnAppStateChange,
    interstitialStaticAdIDRemoteValue,
    interstitialAdIDRemoteValue,
    isNativeReloadOnNumberOfImpression,
    largeBannerAdIDRemoteValue,
    isNativeReloadOnCTR,
    nativeOverlayFullScreenAdIDRemoteValue,
    nativeReloadOnNumberOfImpressionCount,
    nativeOverlayAdIDRemoteValue,
    RewardedMemoryThreshold,
    ROAS_Threshold_Revenue,
    rewardedAdIDRemoteValue,
    smallBannerAdIDRemoteValue,
    All_AD_Tag,
    AppOpen,
    BackClickAd,
    Bus_Repair,
    Banners_Onboarding,
    Exit_InterAd,
    FSN_Levels,
    FlowInterAds,
    LargeBannerBGCrossBtn,
    ModesUnlockDetails,
    ModeUnlock_PopUp,
    OnboadingPanels,
    Paused_InterAd,
    SmallBannerBGCrossBtn,
    // Stays last: the testing panel lists the values below it, 0 to 43, and would leave out a
    // member added after it.
    Other,
};

using RemoteKey = RemoteConfig_Key_Enum;

}  // namespace kerbside
