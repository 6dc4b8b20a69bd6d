#pragma once

// Measures interface rectangles in the terms that the network places ads by.

#include "platform/ads/AdLayout.h"

namespace kerbside {
class UiRect;
}

namespace kerbside::mediation {

/// In pixels from the screen's top-left corner.
Rect RectTransformToScreenSpace(const UiRect& rect);
float ConvertPixelsToDp(float px);
/// With the fractions dropped.
Vec2 WholeDp(Vec2 pixels);
/// The rectangle's own size times its canvas's scale.
Vec2 SizeInPixels(const UiRect& rect);
float GetHeightInPixels(const UiRect& rect);
/// Copies a rectangle's layout to a hidden spare object beside it, and returns the copy.
UiRect& UpdateLastRect(const UiRect& rect);

}  // namespace kerbside::mediation
