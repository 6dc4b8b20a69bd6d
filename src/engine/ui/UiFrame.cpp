/*
 * Works out where an object's rectangle lies on the screen by going up through its parents to an
 * outermost canvas or the root, then applying each child's place, position, turn and scale on the
 * way back. Nothing is stored, so each call walks the whole chain again.
 */
#include "engine/ui/UiFrame.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace kerbside {

UiFrame UiFrame::OfScreen() {
    const float scale = Canvas::Scale();
    const Vec2 half = Screen::Size() / 2.0f;
    // The origin is mid-screen: 1920 by 1080 pixels at scale 2 give an area from (-480, -270) to
    // (480, 270).
    return {{-half / scale, half / scale}, half, glm::mat2(scale)};
}

UiFrame UiFrame::Of(const Object& object) {
    if (const Ref<Canvas> canvas = object.Get<Canvas>(); canvas && canvas->IsOutermost()) return OfScreen();
    const Ref<UiRect> rect = object.Get<UiRect>();
    return OfParent(object).OfChild(object, rect ? Place(*rect) : Place());
}

UiFrame UiFrame::OfParent(const Object& object) {
    return object.Parent() ? Of(*object.Parent()) : OfScreen();
}

UiFrame UiFrame::OfChild(const Object& child, const Place& place) const {
    const Rect placed = place.Within(area);
    const Vec2 pivot = placed.min + placed.Size() * place.pivot;
    const Quat rotation = child.LocalRotation();
    const Vec3 scale = child.LocalScale();
    // The axes are turned in 3D and lose their Z, so a turn about X or Y shows as a narrowing.
    const glm::mat2 own(Vec2(rotation * axis::right) * scale.x, Vec2(rotation * axis::up) * scale.y);
    // The area is measured from the pivot: a width of 100 with its pivot at 0.5 runs from -50 to
    // 50.
    return {{placed.min - pivot, placed.max - pivot}, ToScreen(pivot + Vec2(child.LocalPosition())), axes * own};
}

Vec2 UiFrame::ToLocal(Vec2 pixels) const {
    // Axes that have collapsed have no inverse.
    return glm::determinant(axes) == 0 ? Vec2(0) : glm::inverse(axes) * (pixels - origin);
}

bool UiFrame::Contains(Vec2 pixels) const {
    return glm::determinant(axes) != 0 && area.Contains(ToLocal(pixels));
}

Rect UiFrame::ScreenBounds() const {
    const Vec2 center = ToScreen(area.Center());
    const Vec2 half = area.Size() / 2.0f;
    // Adding the absolute half-axes covers any turn: 100 by 40, a quarter turned at scale 1,
    // reaches (20, 50), so the bounds are 40 by 100.
    const Vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
    return {center - reach, center + reach};
}

}  // namespace kerbside
