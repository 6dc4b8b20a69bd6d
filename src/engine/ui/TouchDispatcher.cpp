/*
 * Turns touches into presses, drags, releases and clicks, with one grip for each finger that went
 * down on a target. Dispatch first lets go of controls that can no longer be used, then follows
 * each touch. A drag past the threshold may pass the grip from its controls to a scroll list,
 * which also rules out a click. Press and Release keep each control's `fingersDown` in step with
 * the grips that hold it.
 */
#include "engine/ui/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiStack.h"

namespace kerbside {
namespace {

/// How far a finger may slip, in canvas units, and still be tapping.
constexpr float dragThreshold = 12;

bool IsUsable(const Ref<Control>& control) {
    return control && control->IsLive() && control->interactable;
}

/// The nearest list at or around an object that can scroll that way.
Ref<ScrollList> ListAround(Ref<Object> object, ScrollList::Direction direction) {
    // Lists that have nothing to scroll are passed over, so an outer list can take the drag.
    for (; object; object = object->Parent()) {
        const Ref<ScrollList> list = object->Get<ScrollList>();
        if (IsUsable(list) && list->direction == direction && list->MaxOffset() > 0) return list;
    }
    return {};
}

}  // namespace

void TouchDispatcher::Dispatch() {
    for (Grip& grip : grips) Release(grip, true);
    for (const Touch& touch : Input::Touches()) Follow(touch);
}

Ref<Object> TouchDispatcher::ControlAt(Vec2 pixels) const {
    return UiStack(canvases).ControlAt(pixels);
}

void TouchDispatcher::Follow(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) {
        const Ref<Object> target = ControlAt(touch.position);
        if (!target) return;
        grips.push_back({{touch.finger, touch.position, Vec2(0), touch.position}, target});
        Press(grips.back(), ControlsOf(*target));
        return;
    }

    const auto grip = std::ranges::find(grips, touch.finger, [](const Grip& held) { return held.event.finger; });
    // A finger that went down on nothing has no grip and is ignored until it begins again.
    if (grip == grips.end()) return;
    grip->event.position = touch.position;
    grip->event.movement = touch.movement;
    // Runs before the lift, so the last movement of an ending touch still counts as a drag and can
    // rule out a click.
    if (touch.movement != Vec2(0)) Drag(*grip);
    if (touch.phase == Touch::Phase::Held) return;

    Grip ended = std::move(*grip);
    grips.erase(grip);
    if (touch.phase == Touch::Phase::Ended) {
        Lift(ended);
    } else {
        // Ending in another way releases the controls without a click.
        Release(ended);
    }
}

void TouchDispatcher::Drag(Grip& grip) {
    const Vec2 travel = grip.event.position - grip.event.pressPosition;
    // Measured from the press, not from frame to frame, so a slow drag counts too. At a canvas
    // scale of 2 the limit is 24 pixels. `isDragging` stays set, so a list is looked for once in a
    // grip.
    if (!grip.isDragging && glm::length(travel) > dragThreshold * Canvas::Scale()) {
        grip.isDragging = true;
        HandToScrollList(grip, travel);
    }
    for (const Ref<Control>& control : grip.controls) {
        if (IsUsable(control)) Guarded([&] { control->OnDrag(grip.event); });
    }
}

void TouchDispatcher::Lift(Grip& grip) {
    // Release empties the grip's list and runs handlers, so the controls and the target check are
    // taken before it.
    const std::vector<Ref<Control>> pressed = grip.controls;
    const bool isOverTarget = grip.target && ControlAt(grip.event.position) == grip.target;
    Release(grip);
    if (!isOverTarget) return;
    for (const Ref<Control>& control : pressed) {
        // Two fingers on one button make one click.
        if (!IsUsable(control) || control->IsPressed()) continue;
        lastClicked = grip.target;
        Guarded([&] { control->OnClick(); });
    }
}

void TouchDispatcher::Press(Grip& grip, const std::vector<Ref<Control>>& controls) {
    for (const Ref<Control>& control : controls) {
        if (!IsUsable(control)) continue;
        grip.controls.push_back(control);
        // Counted only for controls that enter the grip's list, and before OnPress; Release takes
        // it back before OnRelease, so handlers see the new count.
        ++control->fingersDown;
        Guarded([&] { control->OnPress(grip.event); });
    }
}

void TouchDispatcher::Release(Grip& grip, bool onlyUnusable) {
    std::erase_if(grip.controls, [&](const Ref<Control>& control) {
        if (onlyUnusable && IsUsable(control)) return false;
        // An empty reference has no count to lower and no handler to call, so it is just dropped.
        if (!control) return true;
        --control->fingersDown;
        Guarded([&] { control->OnRelease(grip.event); });
        return true;
    });
}

void TouchDispatcher::HandToScrollList(Grip& grip, Vec2 travel) {
    const auto keepsDrag = [](const Ref<Control>& control) { return control && control->KeepsDrag(); };
    // One control that keeps its drag holds back the whole grip.
    if (std::ranges::any_of(grip.controls, keepsDrag)) return;

    using Direction = ScrollList::Direction;
    // An exact diagonal counts as vertical.
    const Direction direction = std::abs(travel.x) > std::abs(travel.y) ? Direction::Horizontal : Direction::Vertical;
    const Ref<ScrollList> list = ListAround(grip.target, direction);
    // Without a list the controls keep the grip, so a long drag that ends over the target still
    // clicks.
    if (!list) return;
    Release(grip);
    // With no target, Lift makes no click when the finger leaves the list.
    grip.target = nullptr;
    Press(grip, {list});
}

}  // namespace kerbside
