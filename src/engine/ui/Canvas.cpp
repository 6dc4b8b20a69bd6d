/*
 * Derives the layout's scale from the screen size and registers each canvas with the interface as
 * it is created.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/ui/Interface.h"

namespace kerbside {

float Canvas::Scale() {
    const Vec2 ratio = glm::max(Screen::Size(), Vec2(1)) / referenceSize;
    // A 2560 by 1080 screen gives ratios of 2 and 1.5; the smaller keeps the whole layout on the
    // screen.
    return std::min(ratio.x, ratio.y);
}

bool Canvas::IsOutermost() const {
    const Ref<Object> parent = Owner().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::OnCreate() {
    Interface::Get().Register(*this);
}

}  // namespace kerbside
