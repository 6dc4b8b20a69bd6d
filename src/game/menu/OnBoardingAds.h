#pragma once

namespace kerbside {

enum class ScreenName;

}

/// The ads that stand beside the onboarding's panels.
namespace kerbside::onBoardingAds {

/// Whether a native ad that is already up fills the slot, or the slot waits for one that has loaded.
enum class ShownNative { Counts, Ignored };

/// Clears the banners, then shows a native ad or the large banner, if and as the remote setting prefers.
void FillSlot(ScreenName screen, ShownNative shown = ShownNative::Counts);
/// Puts the small banner, without its cross, in place of any native ad.
void ShowSmallBanner(ScreenName screen);
void HideNativePanel();

}  // namespace kerbside::onBoardingAds
