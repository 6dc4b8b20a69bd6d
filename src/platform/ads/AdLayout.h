#pragma once

// How large an ad is, where it lies, and how a native one is dressed.

#include <optional>
#include <string>

#include "engine/core/Color.h"

namespace kerbside {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// Screen pixels to one density-independent pixel.
float PixelsPerDp();

/// The size of a banner, in density-independent pixels.
struct AdSize {
    enum class Kind { Fixed, Adaptive, Smart };

    int width = 0;
    int height = 0;
    Kind kind = Kind::Fixed;

    static constexpr AdSize Banner() { return {320, 50}; }
    static constexpr AdSize MediumRectangle() { return {300, 250}; }
    // Both span the screen as it is now.
    static AdSize AnchoredAdaptive();
    static AdSize SmartBanner();

    Vec2 InPixels() const { return Vec2(width, height) * PixelsPerDp(); }
    bool operator==(const AdSize&) const = default;
};

/// At one of the anchors, or with the top-left corner at a point given in pixels from the screen's top-left corner.
struct AdPlacement {
    AdPosition anchor = AdPosition::TopLeft;
    std::optional<Vec2> corner;

    AdPlacement(AdPosition anchor) : anchor(anchor) {}
    AdPlacement(Vec2 corner) : corner(corner) {}

    /// What an ad of that size covers, in pixels from the top-left corner, cut to the screen.
    Rect AreaFor(Vec2 sizeInPixels) const;
};

enum class MediaAspectRatio { Any, Landscape, Portrait, Square };
enum class AdChoicesPlacement { TopRight, TopLeft, BottomRight, BottomLeft };

struct NativeAdOptions {
    MediaAspectRatio mediaAspectRatio = MediaAspectRatio::Any;
    AdChoicesPlacement adChoicesPlacement = AdChoicesPlacement::TopRight;
};

struct NativeTextStyle {
    Color background = Color::black;
    Color text = Color::white;
    bool isBold = false;
    /// Zero leaves it to the template.
    int fontSize = 0;
};

struct NativeTemplateStyle {
    /// "small" or "medium".
    std::string templateName = "medium";
    Color mainBackground = Color::white;
    NativeTextStyle callToAction{.background = {0, 1, 0, 1}, .isBold = true, .fontSize = 15};
    NativeTextStyle primary{.isBold = true};
    NativeTextStyle secondary;
    NativeTextStyle tertiary;
};

}  // namespace kerbside
