#pragma once

#include "engine/ui/Control.h"

namespace kerbside {

class UiRect;

/// A window on to `content`, which a finger drags and flings. What lies outside the window is neither drawn nor
/// touched. The content reaches as far as its active children do, from the window's top-left corner.
class ScrollList : public Control {
public:
    enum class Direction { Vertical, Horizontal };

    Direction direction = Direction::Vertical;
    /// A child that fills the window; the items go under it.
    Ref<UiRect> content;
    /// The room left after the last item, in canvas units.
    float endPadding = 12;

    /// How far the list is scrolled from its start, and how far it can be, in canvas units.
    float Offset() const { return offset; }
    float MaxOffset() const;
    /// Limited to what is possible.
    void SetOffset(float newOffset);
    /// Brings an object under `content` as near to the middle of the window as it can come.
    void ScrollTo(const Object& item);

    Look CurrentLook() const override { return {}; }

private:
    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnUpdate() override;
    /// The part of a screen movement that scrolls the list onwards, in canvas units.
    float Along(Vec2 pixels) const;

    float offset = 0;
    /// Canvas units a second.
    float velocity = 0;
    float draggedThisFrame = 0;
};

}  // namespace kerbside
