#include "services/ads/natives/NativeLayout.h"

#include "engine/core/Screen.h"
#include "engine/ui/UiRect.h"
#include "platform/Device.h"
#include "services/ads/AdGeometry.h"
#include "services/ads/natives/NativeShows.h"

namespace kerbside::mediation {
namespace {

AdPosition AnchorOf(NativeAdPosition position) {
    if (position == NativeAdPosition::FullScreen) return AdPosition::Top;
    return ParseEnum<AdPosition>(EnumName(position)).value_or(AdPosition::Center);
}

/// On an upright phone, an ordinary overlay along the bottom edge is kept a little wider than it is tall.
Vec2 LimitedForPortrait(Vec2 size, AdPosition anchor) {
    const bool isAtBottom =
        anchor == AdPosition::Bottom || anchor == AdPosition::BottomLeft || anchor == AdPosition::BottomRight;
    const bool isPortrait = Screen::Size().y > Screen::Size().x;
    if (Device::Get().system != Device::System::Android || !isAtBottom || !isPortrait || size.y <= size.x) return size;
    return {size.x, std::trunc(size.x - std::floor(size.x / 10) * 0.25f)};
}

/// From 1.7 at 120 dpi and below to 3 at 480 dpi and above.
float FullScreenMultiplier() {
    return Lerp(1.7f, 3.0f, Clamp01((Screen::Dpi() - 120) / 360));
}

/// Only the full-screen kind is measured in dp; the ordinary kind keeps its pixels. Fractions are dropped.
Vec2 ConvertPixelsToDpNative(Vec2 px, bool isFullScreenNative) {
    return isFullScreenNative ? WholeDp(px) : glm::trunc(px);
}

NativeLayout AtPredefinedPlace(const NativeRequest& request) {
    const Vec2 tenths(static_cast<int>(request.width), static_cast<int>(request.hight));
    const Vec2 size = glm::floor(Screen::Size() / 10.0f) * tenths;
    const AdPosition anchor = AnchorOf(request.position);
    return {request.IsFullScreen() ? size : LimitedForPortrait(size, anchor), anchor};
}

NativeLayout FullScreenAt(Vec2 corner, Vec2 sizeInDp) {
    Vec2 size = glm::floor(sizeInDp * FullScreenMultiplier());
    if (Screen::Size().x - corner.x < size.x) size.x = Screen::Size().x - 2 * corner.x;
    return {size, corner * PixelsPerDp()};
}

}  // namespace

NativeLayout NativeLayout::For(const NativeRequest& request) {
    if (!request.IsInRectangle()) return AtPredefinedPlace(request);
    const Rect area = RectTransformToScreenSpace(*request.rect);
    const Vec2 corner = ConvertPixelsToDpNative(area.min, request.IsFullScreen());
    const Vec2 size = ConvertPixelsToDpNative(area.Size(), request.IsFullScreen());
    if (request.IsFullScreen()) return FullScreenAt(corner, size);
    return {LimitedForPortrait(size, request.anchor),
            request.anchor == AdPosition::Center ? AdPlacement(corner) : AdPlacement(request.anchor)};
}

}  // namespace kerbside::mediation
