/*
 * Chooses and places the ad beside an onboarding panel. FillSlot tries two formats in the order a
 * remote setting gives, and each attempt reports whether it filled the slot, so that the other can
 * stand in.
 */
#include "game/menu/OnBoardingAds.h"

#include "game/menu/Panels.h"
#include "game/shell/Ads.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside::onBoardingAds {
namespace {

/// The remote setting's values; any other leaves the slot empty.
enum class Preference { LargeBannerFirst = 1, NativeFirst };

bool TryNative(ScreenName screen, ShownNative shown) {
    AdsManager& manager = *AdsManager::Instance();
    // A panel already on screen needs no newly loaded ad, unless the caller asked to ignore it. It
    // is still reported again, under the new screen.
    const bool isUp = shown == ShownNative::Counts && IsShowing(manager.NativePanel);
    if (!isUp && !manager.IsNativeLoaded(false)) return false;
    ads::SetContext(AdType::Native, screen);
    FirebaseAnalyticsManager::SendAnalytics("NativeAd_Onboarding");
    SetShowing(manager.NativePanel, true);
    return true;
}

bool TryLargeBanner(ScreenName screen) {
    if (!AdsManager::Instance()->IsBannerLoaded(AdsManager::BannerType::LargeBannerType)) return false;
    FirebaseAnalyticsManager::SendAnalytics("LargeBanners_Onboarding");
    ads::ShowLargeBanner(screen, true);
    return true;
}

}  // namespace

void FillSlot(ScreenName screen, ShownNative shown) {
    ads::HideBanners();
    const auto preference = static_cast<Preference>(RemoteInt(RemoteKey::Banners_Onboarding));
    // The preference is fixed for the call, so at most one of these two lines acts. With 2 and no
    // native ad ready, the large banner is tried; if that fails too, the slot stays empty.
    if (preference == Preference::NativeFirst && !TryNative(screen, shown)) TryLargeBanner(screen);
    if (preference == Preference::LargeBannerFirst && !TryLargeBanner(screen)) TryNative(screen, shown);
}

void ShowSmallBanner(ScreenName screen) {
    HideNativePanel();
    ads::ShowSmallBanner(screen, ads::AdPosition::TopCenter, true);
}

void HideNativePanel() {
    SetShowing(AdsManager::Instance()->NativePanel, false);
}

}  // namespace kerbside::onBoardingAds
