#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "services/second_network/SecondNetworkVocabulary.h"

namespace kerbside::secondNetwork {

/// The scene settings of the second network's manager.
struct SecondNetworkSettings {
    /// Switches every format on, with the network's test units.
    bool isTestMode = false;
    std::string AppID = "ENTER_APP_ID_HERE";
    std::string BannerID = "ENTER_BANNER_AD_UNIT_ID_HERE";
    std::string MRecID = "ENTER_MREC_AD_UNIT_ID_HERE";
    std::string InterstitialID = "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE";
    std::string RewardedID = "ENTER_REWARD_AD_UNIT_ID_HERE";
    std::string AppOpenID = "ENTER_APP_OPEN_OR_SPLASH_AD_UNIT_ID_HERE";
    bool isBanner = false, isMRec = false, isInterstitial = false, isRewarded = false, isAppOpen = false;

    /// Without it the network starts with the first request.
    bool isAutoInitilize = false;
    Seconds delayTime = 0s;
    std::vector<AdLoadPriority> adLoadPriority;
    /// A full-screen ad is requested again by itself when this and its format's switch are both set.
    bool isAutoReload = false;
    bool isInterstitialReloadAfterShow = false, isRewardedReloadAfterShow = false, isAppOpenReloadAfterShow = false;
    bool isBannerBG = false;
    bool isDebugLog = false;
    bool isAdsAnalytics = true;

    bool isMemoryThreshold = false;
    // Free memory, in MB.
    int NoInitilizationBelow = 200;
    int NoBannerBelow = 250;
    int NoInterstitialBelow = 300;
    int NoRewardedBelow = 350;
    int NoAppOpenBelow = 300;
    int memoryThreshHold = 400;
    MemoryThreshold NoBigoAdsBelowTotalRAM = MemoryThreshold::_1536MB;

    /// Reads the identifiers, the preload order and the switches from a table under assets.
    void LoadSettings(std::string_view assetName);
    /// In test mode, replaces the identifiers by the network's test units.
    void SetIDs();
};

}  // namespace kerbside::secondNetwork
