#include "engine/ui/ScrollList.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiRect.h"

namespace kerbside {
namespace {

/// The part of a fling's speed that is left after a second, and the speed at which it stops.
constexpr float glide = 0.04f;
constexpr float restingSpeed = 8;
/// How much of the fling's speed comes from the latest frame of the drag.
constexpr float flingResponse = 0.4f;

}  // namespace

float ScrollList::MaxOffset() const {
    if (!content) return 0;
    const Rect window{Vec2(0), content->Size()};
    float overflow = 0;
    for (const Ref<Object>& child : content->Owner().Children()) {
        const Ref<UiRect> rect = child->Get<UiRect>();
        if (!rect || !child->IsActive()) continue;
        const Rect item = rect->Within(window);
        overflow = std::max(overflow, direction == Direction::Vertical ? -item.min.y : item.max.x - window.max.x);
    }
    // Less than a unit is rounding, in a child that fills the window.
    return overflow < 1 ? 0 : overflow + endPadding;
}

void ScrollList::SetOffset(float newOffset) {
    offset = std::clamp(newOffset, 0.0f, MaxOffset());
    velocity = 0;
    if (content) content->anchoredPosition = direction == Direction::Vertical ? Vec2(0, offset) : Vec2(-offset, 0);
}

void ScrollList::ScrollTo(const Object& item) {
    const UiFrame window = UiFrame::Of(Owner());
    const Vec2 away = window.area.Center() - window.ToLocal(UiFrame::Of(item).ScreenBounds().Center());
    SetOffset(offset + Along(away * Canvas::Scale()));
}

float ScrollList::Along(Vec2 pixels) const {
    return (direction == Direction::Vertical ? pixels.y : -pixels.x) / Canvas::Scale();
}

void ScrollList::OnPress(const PointerEvent&) {
    velocity = 0;
}

void ScrollList::OnDrag(const PointerEvent& event) {
    draggedThisFrame += Along(event.movement);
}

void ScrollList::OnUpdate() {
    const float dragged = std::exchange(draggedThisFrame, 0);
    const float delta = Time::RealDelta();
    if (delta <= 0 || (dragged == 0 && velocity == 0)) return;

    const bool isHeld = IsPressed() || dragged != 0;
    const float speed = isHeld ? Lerp(velocity, dragged / delta, flingResponse) : velocity * std::pow(glide, delta);
    const float wanted = offset + (isHeld ? dragged : speed * delta);
    SetOffset(wanted);
    if (offset == wanted && std::abs(speed) > restingSpeed) velocity = speed;
}

}  // namespace kerbside
