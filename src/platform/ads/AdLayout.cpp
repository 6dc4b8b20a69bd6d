/*
 * Turns density-independent sizes into pixels by the screen's current density, 160 dpi being one
 * to one, and places an ad's rectangle on the screen.
 */
#include "platform/ads/AdLayout.h"

#include "engine/core/Screen.h"

namespace kerbside {
namespace {

constexpr float baselineDpi = 160;

/// Each anchor as a fraction of the free room, from the top-left corner.
const Vec2 anchorPoints[] = {{0.5f, 0}, {0.5f, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}};

int ScreenWidthInDp() {
    return static_cast<int>(std::lround(Screen::Size().x / PixelsPerDp()));
}

}  // namespace

float PixelsPerDp() {
    return Screen::Dpi() / baselineDpi;
}

AdSize AdSize::AnchoredAdaptive() {
    return {ScreenWidthInDp(), 60, Kind::Adaptive};
}

AdSize AdSize::SmartBanner() {
    return {ScreenWidthInDp(), 50, Kind::Smart};
}

Rect AdPlacement::AreaFor(Vec2 sizeInPixels) const {
    const Vec2 screen = Screen::Size();
    // A bottom ad of 320 x 50 on a 1000 x 2000 screen has 680 x 1950 to spare, so it starts at
    // (340, 1950). The anchor is an index, so the table must keep the order of AdPosition.
    const Vec2 start = corner.value_or((screen - sizeInPixels) * anchorPoints[static_cast<int>(anchor)]);
    return {glm::clamp(start, Vec2(0), screen), glm::clamp(start + sizeInPixels, Vec2(0), screen)};
}

}  // namespace kerbside
