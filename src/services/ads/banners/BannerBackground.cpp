/*
 * Draws one black box behind an anchored banner, creating it at the first show and reusing it
 * afterwards. The size last shown is kept, so that a hide meant for another size leaves the box
 * alone.
 */
#include "services/ads/banners/BannerBackground.h"

#include "engine/ui/Widgets.h"

namespace kerbside::mediation {
namespace {

/// How much larger than the banner the frame is, in pixels.
const Vec2 margin{30, 15};

}  // namespace

void BannerBackground::ShowBannerBG(const BannerView& banner, AdPosition pos, AdSize adSize) {
    if (!manager.isBannerBGEnable) return;
    // The banner's real size is needed for the box, so without one nothing is drawn.
    const std::optional<Vec2> size = banner.SizeInPixels();
    if (!size) return Log::Debug("No BannerBG shown.\nReason : Banner Width/Height NULL");
    if (!frame) frame = ui::AddBox(manager.Owner(), "BannerBG", {}, Color::black).Owner().Get<UiRect>();

    // The margin is the total for both sides: a banner of 320 by 50 pixels gets a box of 350 by
    // 65, laid at the same anchor.
    const Rect pixels = AdPlacement(pos).AreaFor(*size + margin);
    // The interface is laid out in canvas units, so pixels are divided by the scale: at a scale of
    // 2, 350 pixels become 175 units.
    frame->SetPlace(Place::TopLeft(pixels.min / Canvas::Scale(), pixels.Size() / Canvas::Scale()));
    frame->Owner().SetActive(true);
    bannerBGAdSize = adSize;
}

void BannerBackground::HideBannerBG(AdSize adSize) {
    if (frame && adSize == bannerBGAdSize) frame->Owner().SetActive(false);
}

}  // namespace kerbside::mediation
