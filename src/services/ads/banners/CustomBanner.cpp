/*
 * Asks the ad manager for a custom banner over this object's rectangle on enabling, and has
 * banners hidden on disabling.
 */
#include "services/ads/banners/CustomBanner.h"

#include "engine/ui/UiRect.h"
#include "services/ads/AdsManager_AdmobMediation.h"

namespace kerbside {

void CustomBanner::OnEnable() {
    AdsManager_AdmobMediation::Instance()->ShowBanner(mediation::BannerType::CustomBannerType, Owner().Get<UiRect>());
}

void CustomBanner::OnDisable() {
    // The manager may already be gone when this object is disabled, for instance while the
    // application closes. The hide is not limited to the custom kind.
    if (const auto manager = AdsManager_AdmobMediation::Instance()) manager->HideBanners();
}

}  // namespace kerbside
