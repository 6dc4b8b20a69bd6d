#pragma once

namespace kerbside {

enum class ScreenName;

}

/// The ads that stand beside the onboarding's panels.
namespace kerbside::onBoardingAds {

/// Clears the banners, then shows a native ad or the large banner, if and as the remote setting prefers.
/// A native ad that is already up may stay.
void FillSlot(ScreenName screen);
/// Puts the small banner, without its cross, in place of any native ad.
void ShowSmallBanner(ScreenName screen);
void HideNativePanel();

}  // namespace kerbside::onBoardingAds
