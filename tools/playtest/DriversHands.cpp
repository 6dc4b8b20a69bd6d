/*
 * Turns wanted pedals and steering into finger presses, moves and lifts on the controls on screen.
 * `fingers` records which controls are held, and each request is compared with it, so the same one
 * can be repeated on every frame without pressing twice. The wheel is used while it shows, the
 * arrows otherwise.
 */
#include "playtest/DriversHands.h"

#include <algorithm>

#include "engine/ui/UiRect.h"
#include "engine/vehicle/SteeringWheel.h"
#include "playtest/Player.h"

namespace kerbside {
namespace {

const std::string steeringWheel = "SteeringWheel";

}  // namespace

Ref<Object> DriversHands::Control(const std::string& name) {
    // Looking through every control is slow, so each is looked for once.
    if (!controls.contains(name)) {
        const std::vector<ControlReach> all = Interface::Controls(true);
        const auto found = std::ranges::find(all, name, &ControlReach::name);
        // A name that is not found is kept as null, and these hands do not look for it again.
        controls[name] = found == all.end() ? nullptr : found->object;
    }
    const Ref<Object> control = controls[name];
    return control && control->IsActiveInTree() ? control : nullptr;
}

std::optional<Vec2> DriversHands::PointOn(const std::string& name) {
    const Ref<Object> control = Control(name);
    if (!control) return std::nullopt;
    const ControlReach reach = Interface::Reach(*control);
    return reach.status == ControlReach::Status::Reachable ? std::optional(reach.point) : std::nullopt;
}

bool DriversHands::Tap(const std::string& control) {
    if (!PointOn(control)) return false;
    player.Tap(control);
    return true;
}

void DriversHands::SetPressed(const std::string& control, bool pressed) {
    if (fingers.contains(control) == pressed) return;
    // Lifts without asking whether the control can still be reached, so no finger stays behind on
    // a hidden one.
    if (!pressed) return player.Lift(fingers.extract(control).mapped());
    // Out of reach, nothing is recorded, so the next call tries again.
    if (const std::optional<Vec2> point = PointOn(control)) fingers[control] = player.Press(*point);
}

void DriversHands::SetPedals(bool gas, bool brake) {
    SetPressed("Gas", gas);
    SetPressed("Brake", brake);
}

void DriversHands::Steer(float wanted, float present) {
    if (const Ref<Object> wheel = Control(steeringWheel)) return TurnWheel(*wheel, wanted);
    // An arrow's input swells while it is held and ebbs when it is not, so tapping holds it at any level.
    constexpr float least = 0.02f;
    // With 0.5 wanted, the right arrow is held at 0.45 and let go at 0.55.
    SetPressed("SteerRight", wanted > least && wanted > present);
    SetPressed("SteerLeft", wanted < -least && wanted < present);
}

void DriversHands::TurnWheel(Object& wheel, float wanted) {
    constexpr float fastestTurn = 20, slightestTurn = 0.4f;
    constexpr int patience = 10;
    const Ref<SteeringWheel> state = wheel.Get<SteeringWheel>();
    // The first call only sets the finger down. Turning begins with the next.
    if (!fingers.contains(steeringWheel)) {
        const Ref<UiRect> rect = wheel.Get<UiRect>();
        hub = rect->ScreenPosition();
        grip = {0, rect->ScreenRect().Size().y / 4};
        if (!PointOn(steeringWheel)) return;
        fingers[steeringWheel] = player.Press(hub + grip);
        askedAngle = state->Angle();
        framesOutOfStep = 0;
        return;
    }
    // The wheel drops the finger when it is hidden, even for a moment.
    framesOutOfStep = std::abs(state->Angle() - askedAngle) > slightestTurn / 2 ? framesOutOfStep + 1 : 0;
    // The next call then presses anew. A turn that is asked for is at least 0.4 degrees, so one
    // that the wheel ignores always exceeds the 0.2 allowed.
    if (framesOutOfStep > patience) return SetPressed(steeringWheel, false);

    // If `maxAngle` is 200, 0.5 is wanted and the wheel is at 30, then 70 degrees are missing, of
    // which this call turns 20.
    const float turn = std::clamp(wanted * state->maxAngle - state->Angle(), -fastestTurn, fastestTurn);
    askedAngle = state->Angle();
    if (std::abs(turn) < slightestTurn) return;
    askedAngle += turn;
    grip = Vec2(Euler(0, 0, -turn) * Vec3(grip, 0));
    player.Move(fingers[steeringWheel], hub + grip);
}

void DriversHands::LetGo() {
    for (const auto& [control, finger] : fingers) player.Lift(finger);
    fingers.clear();
}

}  // namespace kerbside
