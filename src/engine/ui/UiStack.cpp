/*
 * Flattens the canvases into one list of elements, bottom-most first, and answers touch and cover
 * queries from it. The constructor starts a recursive walk at each outermost live canvas. Each
 * step gets its parent's state by value, works in its own frame, look and touch permission, and
 * hands the result to its children, so one child's changes do not reach its siblings. The queries
 * read the list from the back and so rely on the final sort.
 */
#include "engine/ui/UiStack.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiRect.h"

namespace kerbside {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // The upper corner is kept from falling below the lower one, so rectangles that do not meet
    // give an empty one: spans 0 to 10 and 20 to 30 give 20 to 20.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

bool Covers(const Rect& bounds, Vec2 screen) {
    constexpr float slack = 0.5f;
    return bounds.min.x <= slack && bounds.min.y <= slack && bounds.max.x >= screen.x - slack &&
           bounds.max.y >= screen.y - slack;
}

void ApplyLook(const Control::Look& own, UiStack::Element& state) {
    // At scale 1 the scale and centre inherited from above stay in force; any other scale replaces
    // both.
    if (own.scale != 1) {
        state.look.scale = own.scale;
        state.lookCenter = state.frame.ToScreen(state.frame.area.Center());
    }
    state.look.tint = state.look.tint * own.tint;
    state.look.greyness = std::max(state.look.greyness, own.greyness);
}

}  // namespace

UiStack::UiStack(const std::vector<Ref<Canvas>>& canvases) {
    const Element screen{.frame = UiFrame::OfScreen(), .clip = {Vec2(0), Screen::Size()}, .takesTouch = true};
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas && canvas->IsLive() && canvas->IsOutermost()) Add(canvas->Owner(), screen, true);
    }
    // Elements of one canvas share a layer, so the sort must be stable to keep parents before
    // their children.
    std::ranges::stable_sort(elements, {}, &Element::layer);
}

void UiStack::Add(Object& object, Element state, bool isOutermost) {
    if (const Ref<Canvas> canvas = object.Get<Canvas>()) {
        if (!canvas->IsEnabled()) return;
        // Sort orders add up through nesting: a canvas of 2 inside one of 10 sorts at 12. The
        // counter is a member, not part of the copied state, so it settles ties in favour of the
        // canvas reached later.
        state.layer = {state.layer.first + canvas->sortOrder, ++canvasCount};
    }
    if (!isOutermost) {
        const Ref<UiRect> rect = object.Get<UiRect>();
        state.frame = state.frame.OfChild(object, rect ? Place(*rect) : Place());
    }
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        state.look.tint.a *= Clamp01(group->alpha);
        // A group can only take the permission away; one further down cannot give it back.
        state.takesTouch &= group->takesTouch;
    }
    state.object = &object;

    const std::vector<Ref<Control>> controls = ControlsOf(object);
    for (const Ref<Control>& control : controls) ApplyLook(control->CurrentLook(), state);
    // The bare element lets a control be touched even if no graphic on its object takes touches.
    if (!controls.empty()) elements.push_back(state);

    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsEnabled()) continue;
        Element& element = elements.emplace_back(state);
        element.graphic = graphic;
        element.takesTouch &= graphic->takesTouch;
    }

    // Narrowed after the object's own elements are stored, so that only its children are clipped.
    if (!controls.empty() && object.Get<ScrollList>())
        state.clip = Intersection(state.clip, state.frame.ScreenBounds());
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (Object& child = object.Child(index); child.IsActive()) Add(child, state, false);
    }
}

std::optional<std::size_t> UiStack::ScreenCover() const {
    for (std::size_t index = elements.size(); index-- > 0;) {
        const Element& element = elements[index];
        if (!element.graphic || element.look.tint.a < 1 || element.look.scale < 1) continue;
        if (element.frame.IsUpright() &&
            Covers(Intersection(element.frame.ScreenBounds(), element.clip), Screen::Size()) &&
            element.graphic->IsOpaque()) {
            return index;
        }
    }
    return std::nullopt;
}

Ref<Object> UiStack::ObjectAt(Vec2 pixels) const {
    const auto hit = std::find_if(elements.rbegin(), elements.rend(), [&](const Element& element) {
        return element.takesTouch && element.clip.Contains(pixels) && element.frame.Contains(pixels);
    });
    return hit == elements.rend() ? nullptr : hit->object;
}

Ref<Object> UiStack::ControlAt(Vec2 pixels) const {
    // The climb goes through parents only: a touched object with no control above it gives null,
    // even if a control lies beneath it on the screen.
    Ref<Object> object = ObjectAt(pixels);
    while (object && ControlsOf(*object).empty()) object = object->Parent();
    return object;
}

std::vector<Ref<Control>> ControlsOf(const Object& object) {
    std::vector<Ref<Control>> controls;
    for (const auto& component : object.Components()) {
        auto* control = dynamic_cast<Control*>(component.get());
        if (control && control->IsEnabled()) controls.emplace_back(control);
    }
    return controls;
}

}  // namespace kerbside
