/*
 * Answers what is on the screen and what a finger can work there, and passes touches and drawing
 * on to the parts that do them. The queries build a `UiStack` from the registered canvases when
 * called, so their answers fit that moment and cost a full pass. `ReachIn` is the shared core of
 * `Reach` and `Controls`: it tries points on a control until one of them settles its status.
 */
#include "engine/ui/Interface.h"

#include <algorithm>
#include <ranges>

#include "engine/ui/Canvas.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchDispatcher.h"

namespace kerbside {
namespace {

/// Where a finger is tried on a control, as parts of its width and of its height, the likeliest first.
constexpr std::array probes{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

/// The first text on a control that does not belong to another control inside it.
std::string LabelOn(const Object& object) {
    const Ref<Text> text = object.Get<Text>();
    std::string label = text && text->IsEnabled() ? text->PlainText() : "";
    // An empty or disabled text of its own sends the search into the children, depth first, and it
    // ends at the first text that is not empty.
    for (int index = 0; label.empty() && index < object.ChildCount(); ++index) {
        const Object& child = object.Child(index);
        if (child.IsActive() && ControlsOf(child).empty()) label = LabelOn(child);
    }
    return label;
}

bool IsInteractable(const Object& object) {
    return std::ranges::any_of(ControlsOf(object), [](const Ref<Control>& control) { return control->interactable; });
}

// The status starts as Hidden and stays so if the object is not in the stack or no probe is both
// within the clip and on the frame. Up to 25 points are tried, the centre first.
ControlReach ReachIn(const UiStack& stack, Object& object) {
    using Status = ControlReach::Status;
    ControlReach reach{object, object.name, LabelOn(object)};
    const auto element = std::ranges::find(stack.Elements(), &object, &UiStack::Element::object);
    if (element == stack.Elements().end()) return reach;

    const UiFrame& frame = element->frame;
    for (const float y : probes) {
        for (const float x : probes) {
            const Vec2 point = frame.ToScreen(frame.area.min + frame.area.Size() * Vec2(x, y));
            if (!element->clip.Contains(point) || !frame.Contains(point)) continue;
            // Neither condition depends on the point, so the first visible probe is enough to tell
            // that the control is disabled.
            if (!element->takesTouch || !IsInteractable(object)) {
                reach.status = Status::Disabled;
                return reach;
            }
            if (stack.ControlAt(point) == object) return {object, reach.name, reach.label, Status::Reachable, point};
            // Not final: a later probe may still find a free spot. The cover that is kept is the
            // first one found, thus the one nearest to the likeliest point.
            reach.status = Status::Covered;
            if (!reach.cover) reach.cover = stack.ObjectAt(point);
        }
    }
    return reach;
}

}  // namespace

struct Interface::State {
    /// Oldest first.
    std::vector<Ref<Canvas>> canvases;
    // Must stay below `canvases`: members are initialised in order of declaration, and this one is
    // built from that list.
    TouchDispatcher touches{canvases};
    DrawListBuilder drawing;
};

Interface::Interface() : state(std::make_unique<State>()) {}

Interface::~Interface() = default;

Ref<Object> Interface::LastClicked() {
    return Get().state->touches.LastClicked();
}

Ref<Object> Interface::ObjectAt(Vec2 pixels) {
    return UiStack(Get().state->canvases).ObjectAt(pixels);
}

std::vector<std::string> Interface::VisibleTexts() {
    const UiStack stack(Get().state->canvases);
    std::vector<std::string> texts;
    // Elements come bottom-most first, so those before the covering one are skipped; without a
    // cover nothing is.
    for (const UiStack::Element& element : stack.Elements() | std::views::drop(stack.ScreenCover().value_or(0))) {
        const auto* text = dynamic_cast<const Text*>(element.graphic);
        if (!text || text->color.a * element.look.tint.a <= 0) continue;
        // A zero determinant means that the frame is scaled flat in some direction, so its text
        // has no area to show.
        if (!element.frame.ScreenBounds().Overlaps(element.clip) || glm::determinant(element.frame.axes) == 0) continue;
        if (std::string plain = text->PlainText(); !plain.empty()) texts.push_back(std::move(plain));
    }
    return texts;
}

std::vector<ControlReach> Interface::Controls(bool includeHidden) {
    const UiStack stack(Get().state->canvases);
    std::vector<ControlReach> controls;
    for (const UiStack::Element& element : stack.Elements() | std::views::reverse) {
        // Images and texts carry a graphic; what is left are the entries for controls.
        if (element.graphic) continue;
        ControlReach reach = ReachIn(stack, *element.object);
        if (reach.status != ControlReach::Status::Hidden) controls.push_back(std::move(reach));
    }
    if (!includeHidden) return controls;

    for (const Ref<Object>& root : RootObjects()) {
        root->Walk([&](Object& object) {
            if (!object.Get<Control>()) return;
            // Objects already listed from the stack are passed over, so what this walk adds are
            // the ones that came out as Hidden or were not in the stack.
            if (std::ranges::count(controls, Ref(object), &ControlReach::object) == 0) {
                controls.push_back(ReachIn(stack, object));
            }
        });
    }
    return controls;
}

ControlReach Interface::Reach(Object& control) {
    return ReachIn(UiStack(Get().state->canvases), control);
}

void Interface::DispatchTouches() {
    state->touches.Dispatch();
}

const DrawList& Interface::BuildDrawList() {
    return state->drawing.Build(UiStack(state->canvases));
}

void Interface::Register(Canvas& canvas) {
    // Empty references are cleared out here, so they do not pile up as canvases come and go.
    std::erase(state->canvases, Ref<Canvas>());
    state->canvases.emplace_back(canvas);
}

}  // namespace kerbside
