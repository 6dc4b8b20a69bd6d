/*
 * Shows an ad when its object is enabled and clears it away when the object is disabled. OnEnable
 * notes which banners count as showing, then lets the native page choose between a native ad and
 * the two banners that may stand in for it. OnDisable hides all three and gives the banners their
 * noted flags back.
 */
#include "services/ads/natives/CustomNativeOverlay.h"

#include "engine/ui/UiRect.h"
#include "services/ads/AdParts.h"

namespace kerbside {

using mediation::BannerType;

std::string CustomNativeOverlay::GetNativeAdType(mediation::NativeAdType type) {
    // Every type but SmallBannerNative uses the medium template.
    return type == mediation::NativeAdType::SmallBannerNative ? "small" : "medium";
}

void CustomNativeOverlay::OnEnable() {
    using BackFill = mediation::NativePage::BackFill;
    AdsManager_AdmobMediation& manager = *AdsManager_AdmobMediation::Instance();
    // The flags are noted before anything is shown, or this overlay's own banner could count as
    // one that was there before.
    for (const BannerType banner : mediation::Banners::bannersList) {
        wasShowingWhenEnabled[banner] = manager.IsBannerShowing(banner);
    }

    const auto hasNative = [&] { return manager.IsNativeLoaded(true, false, specificID, true, false); };
    const std::optional<BackFill> backFill = manager.Parts().nativePage.FirstReady(hasNative);
    // With nothing ready the result is empty, neither test matches, and a native ad is asked for
    // all the same.
    if (backFill == BackFill::LargeBanner) return manager.ShowBanner(BannerType::LargeBannerType, AdPosition::Center);
    if (backFill == BackFill::CustomBanner) return manager.Parts().customBanners.ShowAtLastRectangle();

    const NativeAdOptions options{mediaAspectPlacement, adChoice};
    if (nativeType == mediation::NativeCustomType::SetAsThisRectObject) {
        manager.ShowNative(Owner().Get<UiRect>(), options, Style(), nativeAdPosition, isFullScreenNative, specificID);
    } else {
        manager.ShowNative(adPosition, width, hight, options, Style(), isFullScreenNative, specificID);
    }
}

void CustomNativeOverlay::OnDisable() {
    const auto manager = AdsManager_AdmobMediation::Instance();
    // Without a manager there is nothing to hide or set back.
    if (!manager) return;
    manager->HideBanner(BannerType::LargeBannerType);
    manager->HideBanner(BannerType::CustomBannerType);
    // This follows both hides, so that the noted flags have the last word.
    for (const auto& [banner, wasShowing] : wasShowingWhenEnabled) manager->SetBannerShowing(banner, wasShowing);
    manager->HideNative(false, isFullScreenNative);
}

NativeTemplateStyle CustomNativeOverlay::Style() const {
    return {.templateName = GetNativeAdType(nativeAdType),
            .mainBackground = backgroundColor,
            .callToAction = {.background = buttonBGColor, .text = buttonBGTextColor, .isBold = true, .fontSize = 15},
            .primary = {.background = headingBGColor, .text = headingTextColor, .isBold = true},
            .secondary = {.background = descriptionBGColor, .text = descriptionTextColor},
            .tertiary = {.background = additionalBGColor, .text = additionalTextColor}};
}

}  // namespace kerbside
