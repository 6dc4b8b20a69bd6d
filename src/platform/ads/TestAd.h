#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "platform/ads/AdLayout.h"

namespace kerbside {

/// An advertisement for a made-up product, plainly labelled as a test. Both embedded networks draw theirs with it.
struct TestAd {
    // Above every canvas of the game's and below the phone's own dialogs.
    static constexpr int bannerSortOrder = 20000;
    static constexpr int fullScreenSortOrder = 21000;

    /// Shown on the ad, such as "First network" and "Banner".
    std::string network;
    std::string format;
    /// Any number; it picks the product.
    int variant = 0;
    /// Called when the ad's own button, "AdLink", is tapped.
    std::function<void()> clicked;
    /// Dresses a native ad.
    std::optional<NativeTemplateStyle> nativeStyle;
    NativeAdOptions nativeOptions;

    /// Fills a rectangle of that size, in its own units, with the layout that suits its shape.
    void Draw(Object& area, Vec2 size) const;
    /// Fills a whole canvas, leaving its top-right corner free.
    void DrawFullScreen(Object& canvas) const;
};

}  // namespace kerbside
