/*
 * Answers questions about a rectangle from a frame worked out afresh on each call, so changes to
 * it or its parents show at once.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/UiFrame.h"

namespace kerbside {

Vec2 UiRect::Size() const {
    return UiFrame::Of(Owner()).area.Size();
}

Rect UiRect::ScreenRect() const {
    return UiFrame::Of(Owner()).ScreenBounds();
}

Vec2 UiRect::ScreenPosition() const {
    return UiFrame::Of(Owner()).origin;
}

void UiRect::SetScreenPosition(Vec2 pixels) {
    const UiFrame parent = UiFrame::OfParent(Owner());
    // Adds only the difference in the parent's space, so anchors and pivot need no handling. Under
    // a parent scaled to nothing both terms are zero and nothing moves.
    anchoredPosition += parent.ToLocal(pixels) - parent.ToLocal(ScreenPosition());
}

Vec2 UiRect::ScreenToLocal(Vec2 pixels) const {
    return UiFrame::Of(Owner()).ToLocal(pixels);
}

}  // namespace kerbside
