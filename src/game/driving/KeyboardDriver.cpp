/*
 * Turns keys into touches on on-screen controls. Each update compares a binding's keys with its
 * `isDown` flag, and puts a finger down or lifts it only when the two differ. A finger's number
 * comes from its binding's place in the list, so `OnUpdate` and `OnDisable` must count alike and a
 * binding must keep its place. The wheel has a separate finger, with `rimAngle` as both its
 * position and its sign of being down.
 */
#include "game/driving/KeyboardDriver.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/UiRect.h"
#include "engine/vehicle/SteeringWheel.h"

namespace kerbside {
namespace {

/// Well clear of the numbers that real fingers get.
constexpr int wheelFinger = 1000;
constexpr int firstBindingFinger = wheelFinger + 1;
/// Degrees a second: as fast as the wheel springs back, so that what a key steers grows with how long it is held.
constexpr float turningSpeed = 900;
/// From the hub, as a share of the wheel's size.
constexpr float gripRadius = 0.3f;

std::optional<Vec2> TouchPoint(Object& control) {
    if (!control.IsActiveInTree()) return std::nullopt;
    const ControlReach reach = Interface::Reach(control);
    return reach.status == ControlReach::Status::Reachable ? std::optional(reach.point) : std::nullopt;
}

// Sine for x and cosine for y put 0 degrees at the top and 90 at the right. A wheel of 200 by 300
// at a canvas scale of 2 gives a radius of 0.3 * 2 * 200 = 120.
Vec2 RimPoint(const Object& wheel, float angle) {
    const UiRect& rect = *wheel.Get<UiRect>();
    const float radius = gripRadius * Canvas::Scale() * std::min(rect.Size().x, rect.Size().y);
    return rect.ScreenPosition() + radius * Vec2(std::sin(Radians(angle)), std::cos(Radians(angle)));
}

}  // namespace

void KeyboardDriver::Hold(Object& control, std::vector<Key> keys) {
    bindings.push_back({.control = control, .keys = std::move(keys), .holds = true});
}

void KeyboardDriver::Tap(Object& control, std::vector<Key> keys) {
    bindings.push_back({.control = control, .keys = std::move(keys)});
}

void KeyboardDriver::OnUpdate() {
    int finger = firstBindingFinger;
    for (Binding& binding : bindings) Work(binding, finger++);
    TurnWheel(Input::Axis("Horizontal"));
}

void KeyboardDriver::OnDisable() {
    int finger = firstBindingFinger;
    for (Binding& binding : bindings) {
        // Clearing the flag with the lift keeps a second disable from lifting the same finger
        // again.
        if (std::exchange(binding.isDown, false)) Input::Get().FingerUp(finger);
        ++finger;
    }
    TurnWheel(0);
}

void KeyboardDriver::Work(Binding& binding, int finger) {
    const bool isWanted = std::ranges::any_of(binding.keys, binding.holds ? Input::IsKeyHeld : Input::WasKeyPressed);
    // A tap goes down on the update that sees the key press and is lifted on the next one that
    // doesn't. If the control can't be reached, the flag stays false, so a held key tries again on
    // the next update.
    if (isWanted == binding.isDown) return;
    if (!isWanted) {
        Input::Get().FingerUp(finger);
        binding.isDown = false;
    } else if (const auto point = TouchPoint(*binding.control)) {
        Input::Get().FingerDown(finger, *point);
        binding.isDown = true;
    }
}

void KeyboardDriver::TurnWheel(float direction) {
    if (!wheel) return;
    Input& input = Input::Get();
    if (direction == 0) {
        if (std::exchange(rimAngle, std::nullopt)) input.FingerUp(wheelFinger);
    } else if (rimAngle) {
        *rimAngle += direction * turningSpeed * Time::Delta();
        // At full direction a frame of 0.02 s moves the finger 18 degrees. The angle isn't wrapped
        // or limited here, and reversing the direction drags the same finger back.
        input.FingerMoved(wheelFinger, RimPoint(wheel->Owner(), *rimAngle));
    } else if (TouchPoint(wheel->Owner())) {
        rimAngle = 0;
        input.FingerDown(wheelFinger, RimPoint(wheel->Owner(), 0));
    }
}

}  // namespace kerbside
