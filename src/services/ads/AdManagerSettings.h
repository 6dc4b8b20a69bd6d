#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "services/ads/AdVocabulary.h"

namespace kerbside::mediation {

/// The ad-unit identifiers of one format.
struct AdUnits {
    std::vector<std::string> IDs;
    /// Outside test mode the format loads only when this is set.
    bool isIdAvailable = false;
};

/// The ad manager's scene settings. Remote configuration changes some of them while the game runs.
struct AdManagerSettings {
    /// Replaces every identifier by its format's sample, and ignores remote identifier documents.
    bool isTestMode = false;
    std::map<AdType, AdUnits> adUnits;

    bool isAutoInitilize = true;
    bool isStartingInitilizeDelay = false;
    Seconds startingDelay = 0.1s;
    std::vector<AdLoadPriority> adLoadPriority;
    std::vector<std::string> GDPR_Testing_Device_Hash_ID;

    /// A full-screen ad is requested again by itself when this and its family's switch are both set.
    bool isAutoReload = false;
    bool isInterstitialReloadAfterShow = false;
    bool isRewardedReloadAfterShow = false;
    bool isAppOpenReloadAfterShow = false;
    /// Makes good a close event that the network lost.
    bool isCheckAdLastStatusToCallAction = true;
    /// How long the overlay announces an ad when the caller gives no time.
    Seconds loadingAdTimeDelay = 0.2s;
    AfterAd actionAfterAppOpenAdOnlyAppStateChange;
    bool isBannerBGEnable = false;

    bool isDebugLog = false;
    bool isAdsAnalytics = true;
    bool isSendAnalyticsToCrashlytics = false;
    bool isANRSupervisor = true;

    bool isMemoryThreshold = false;
    bool isMemoryThresholdRemoteConfig = true;
    bool isLowMemoryAnalytics = false;
    // Free memory, in MB.
    int NoInitilizationBelow = 100;
    int NoSmallBannerBelow = 150;
    int NoNativeBelow = 150;
    int NoAnyInterstitialBelow = 200;
    int NoInterstitialStaticAbove = 300;
    int NoAnyRewardedBelow = 250;
    int NoRewardedInterstitialAbove = 350;
    int NoAppOpenBelow = 200;
    int memoryThreshHold = 500;

    /// Reads the identifiers, the preload order and the switches from a table under assets.
    void LoadSettings(std::string_view assetName);
};

}  // namespace kerbside::mediation
