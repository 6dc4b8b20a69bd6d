/*
 * Turns interface rectangles into top-left screen coordinates, pixels and density-independent
 * units, and keeps one hidden object that can hold a copy of a layout.
 */
#include "services/ads/AdGeometry.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace kerbside::mediation {

// Flips the vertical axis, so the old top edge becomes the new minimum. On a screen 1000 high, a
// span from 100 to 300 becomes 700 to 900.
Rect RectTransformToScreenSpace(const UiRect& rect) {
    const Rect bounds = rect.ScreenRect();
    const float height = Screen::Size().y;
    return {{bounds.min.x, height - bounds.max.y}, {bounds.max.x, height - bounds.min.y}};
}

float ConvertPixelsToDp(float px) {
    return px / PixelsPerDp();
}

// Truncates after the division: 100 pixels at 2.75 per unit give 36.
Vec2 WholeDp(Vec2 pixels) {
    return glm::trunc(Vec2(ConvertPixelsToDp(pixels.x), ConvertPixelsToDp(pixels.y)));
}

Vec2 SizeInPixels(const UiRect& rect) {
    return rect.Size() * Canvas::Scale();
}

float GetHeightInPixels(const UiRect& rect) {
    return SizeInPixels(rect).y;
}

// One spare object serves every call, so the next call overwrites the layout behind a reference
// returned earlier.
UiRect& UpdateLastRect(const UiRect& rect) {
    static Ref<Object> lastRectTransform;
    if (!lastRectTransform) {
        lastRectTransform = Object::Create("LastCustomObjRef");
        lastRectTransform->SetActive(false);
    }
    lastRectTransform->SetParent(rect.Owner().Parent(), false);
    lastRectTransform->SetLocalScale(rect.Owner().LocalScale());
    lastRectTransform->SetLocalRotation(rect.Owner().LocalRotation());
    UiRect& copy = lastRectTransform->GetOrAdd<UiRect>();
    copy.SetPlace(rect);
    return copy;
}

}  // namespace kerbside::mediation
