/*
 * Passes each button of the panel straight to the manager, which does the gating and loading. The
 * buttons for interstitials and reward videos first ask whether an ad is loaded.
 */
#pragma once

#include "services/second_network/AdsManager_Bigo.h"

namespace kerbside {

/// The buttons of the second network's developer panel.
class Testing_Bigo : public Component {
public:
    // Centered keeps the banner where it last was.
    void ShowBanner() { Manager().ShowBanner(BannerType::SmallBannerType, BannerPosition::Centered); }
    void HideBanner() { Manager().HideBanners(); }
    void ShowMRec() { Manager().ShowBanner(BannerType::LargeBannerType, BannerPosition::BottomCenter); }
    // Does the same as HideBanner: either button hides whichever banner is showing.
    void HideMRec() { Manager().HideBanners(); }
    void LoadInterstitial() { Manager().LoadInterstitial(); }
    void LoadRewardedVideo() { Manager().LoadRewardedVideo(); }
    void LoadAppOpen() { Manager().LoadAppOpen(); }
    void ShowAppOpen() { Manager().ShowAppOpen(); }

    void ShowInterstitial() {
        // With false the question may also start a load, so a press that shows nothing can prepare
        // a later one.
        if (!Manager().IsInterstitialLoaded(false)) return;
        // The 1 is the time scale set as the ad appears, so the game runs at normal speed.
        Manager().ShowInterstitial(1, [](bool) { Log::Debug("Action Trigger From Calling Interstitial."); });
    }

    void ShowRewardedVideo() {
        if (!Manager().IsRewardedVideoLoaded()) return;
        Manager().ShowRewardedVideo([](bool) { Log::Debug("Action Trigger From Calling Rewarded."); });
    }

private:
    using BannerPosition = secondNetwork::BannerPosition;
    using BannerType = secondNetwork::BannerType;

    static AdsManager_Bigo& Manager() { return *AdsManager_Bigo::Instance(); }
};

}  // namespace kerbside
