// The game's ad requests, put into the ad managers' terms.

#include "game/menu/MainMenu.h"
#include "game/shell/AdsManager.h"
#include "services/ads/AdsManager_AdmobMediation.h"
#include "services/banner_holder/BannerHolder.h"
#include "services/second_network/AdsManager_Bigo.h"

namespace kerbside {
namespace {

// Dereferences the instance unchecked, so it must exist by the time of any call.
// `RestoreLargeBanner` tests for it beforehand.
AdsManager_AdmobMediation& FirstNetwork() {
    return *AdsManager_AdmobMediation::Instance();
}

AdsManager_Bigo& SecondNetwork() {
    return *AdsManager_Bigo::Instance();
}

// Anything but the small banner maps to the large one. The overloads below work the same way, with
// the second value as the fallback.
mediation::BannerType Mapped(AdsManager::BannerType type) {
    return type == AdsManager::BannerType::SmallBannerType ? mediation::BannerType::SmallBannerType
                                                           : mediation::BannerType::LargeBannerType;
}

mediation::BannerPosition Mapped(AdsManager::AdPosition position) {
    return position == AdsManager::AdPosition::TopRight ? mediation::BannerPosition::TopRight
                                                        : mediation::BannerPosition::TopCenter;
}

mediation::InterstitialType Mapped(AdsManager::InterstitialType type) {
    return type == AdsManager::InterstitialType::interstitial ? mediation::InterstitialType::interstitial
                                                              : mediation::InterstitialType::interstitialStatic;
}

}  // namespace

bool AdsManager::IsBannerLoaded(BannerType type) {
    return FirstNetwork().IsBannerLoaded(Mapped(type), true);
}

bool AdsManager::IsBannerShowing(BannerType type) {
    return FirstNetwork().IsBannerShowing(Mapped(type));
}

void AdsManager::ShowBanner(BannerType type, AdPosition position, bool BG_CrossBtnHide) {
    const bool isSmall = type == BannerType::SmallBannerType;
    Guarded([&] {
        // A removed banner's request hides both kinds, so none is left over from before. The
        // return leaves only the lambda, and skips the cross.
        if (!(isSmall ? smallBannerBGVisibility : largeBannerBGvisibility)) return HideBanners();
        // The large banner exists only at the top right.
        if (isSmall || position == AdPosition::TopRight) FirstNetwork().ShowBanner(Mapped(type), Mapped(position));
        // The cross needs both the caller's consent and the remote switch for this banner.
        SetBannerCross(!BG_CrossBtnHide && (isSmall ? smallBannerBG_CrossButtonShow : largeBannerBG_CrossButtonShow));
    });
}

void AdsManager::SetBannerCross(bool isShown) {
    using State = BannerHolder::CrossButtonState;
    // The holder is optional, and the boot calls this before any banner is shown.
    if (!BannerHolder::Instance) return;
    BannerHolder::Instance->SetCrossButtonState(isShown ? State::Visible : State::Hidden,
                                                BannerHolder::CrossButtonSide::LeftRight);
}

void AdsManager::HideBanner(BannerType type) {
    FirstNetwork().HideBanner(Mapped(type));
}

void AdsManager::HideBanners() {
    FirstNetwork().HideBanners();
}

bool AdsManager::IsInterstitialLoaded(InterstitialType type) {
    // The second network stands in for the ordinary interstitial only, and is asked only when the
    // first has none.
    return FirstNetwork().IsInterstitialLoaded(Mapped(type)) ||
           (type == InterstitialType::interstitial && SecondNetwork().IsInterstitialLoaded(false));
}

void AdsManager::ShowInterstitial(InterstitialType type, float timeScale, const AfterAd& actionAfterAd) {
    Guarded([&] {
        const bool isStatic = type == InterstitialType::interstitialStatic;
        if (isStatic) Log::Debug("ShowinterstitialStatic");
        // A static interstitial goes to the first network even when not loaded, as the second is
        // never used for that type.
        if (isStatic || FirstNetwork().IsInterstitialLoaded(Mapped(type))) {
            FirstNetwork().ShowInterstitial(Mapped(type), timeScale, actionAfterAd);
        } else if (SecondNetwork().IsInterstitialLoaded(false)) {
            SecondNetwork().ShowInterstitial(timeScale, actionAfterAd);
        } else {
            // No ad will report back, so the callback and the time scale are dealt with here. The
            // scale is set last, so it overrides any change that the callback makes to it.
            if (actionAfterAd) actionAfterAd(false);
            Time::SetScale(timeScale);
        }
    });
}

bool AdsManager::IsNativeLoaded(bool isFullScreenNative) {
    return FirstNetwork().IsNativeLoaded(true, false, {}, isFullScreenNative, true);
}

bool AdsManager::IsRewardedLoaded() {
    // Either network will do. `ShowRewardedAd` asks them in the same order, so a true answer here
    // has a matching branch there.
    return FirstNetwork().IsRewardedLoaded(mediation::RewardedType::rewardedVideo) ||
           SecondNetwork().IsRewardedVideoLoaded();
}

void AdsManager::ShowRewardedAd(RewardCode rewardCheck) {
    // Recorded before the video starts, because the grant comes later, through a signal, and goes
    // by the latest code.
    MainMenu::rewardCheck = rewardCheck;
    Guarded([] {
        if (FirstNetwork().IsRewardedLoaded(mediation::RewardedType::rewardedVideo)) {
            // The first network is preferred when both have a video. With neither, nothing is
            // shown and no callback tells the caller, so ask `IsRewardedLoaded` first.
            FirstNetwork().ShowRewardedAd(mediation::RewardedType::rewardedVideo);
        } else if (SecondNetwork().IsRewardedVideoLoaded()) {
            SecondNetwork().ShowRewardedVideo();
        }
    });
}

bool AdsManager::IsAppOpenAdLoaded() {
    return FirstNetwork().IsAppOpenAdLoaded(false);
}

void AdsManager::ShowAppOpenAd(const AfterAd& actionAfterAd) {
    Guarded([&] {
        // Checked again here, as the caller's own check may be out of date.
        if (FirstNetwork().IsAppOpenAdLoaded(true)) {
            FirstNetwork().ShowAppOpenAd(actionAfterAd);
        } else if (actionAfterAd) {
            // The boot loads the menu from this callback, so staying silent would leave it on the
            // loading screen.
            actionAfterAd(false);
        }
    });
}

}  // namespace kerbside
