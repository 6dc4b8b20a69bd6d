/*
 * Collects device events in waiting queues and turns them into one steady picture per frame. The
 * feeding methods only append; `BeginFrame` applies the queues, and the static readers see the
 * result until the next call. A change that would hide a state from the game goes back into its
 * queue for the following frame, which is how a very short tap or key press is still seen.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace kerbside {
namespace {

constexpr float mouseAxisPerPixel = 0.1f;

// Gives 1 even when both keys are down. `Axis` subtracts the opposite pair, so left and right
// together give 0.
float Held(Key arrow, Key letter) {
    return Input::IsKeyHeld(arrow) || Input::IsKeyHeld(letter) ? 1 : 0;
}

bool IsOver(const Touch& touch) {
    return touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Cancelled;
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return Get().touches;
}

bool Input::IsKeyHeld(Key key) {
    return Get().heldKeys.contains(key);
}

bool Input::WasKeyPressed(Key key) {
    return Get().pressedKeys.contains(key);
}

const std::string& Input::TypedText() {
    return Get().typedText;
}

float Input::Axis(std::string_view name) {
    if (name == "Horizontal") return Held(Key::Right, Key::D) - Held(Key::Left, Key::A);
    if (name == "Vertical") return Held(Key::Up, Key::W) - Held(Key::Down, Key::S);
    const Vec2 movement = Touches().empty() ? Vec2(0) : Touches().front().movement * mouseAxisPerPixel;
    if (name == "Mouse X") return movement.x;
    if (name == "Mouse Y") return movement.y;
    Fail("There is no input axis \"{}\"", name);
}

void Input::FingerDown(int finger, Vec2 position) {
    waitingFingers.push_back({FingerChange::Kind::Down, finger, position});
}

void Input::FingerMoved(int finger, Vec2 position) {
    waitingFingers.push_back({FingerChange::Kind::Move, finger, position});
}

void Input::FingerUp(int finger) {
    waitingFingers.push_back({FingerChange::Kind::Up, finger});
}

void Input::SetKey(Key key, bool down) {
    waitingKeys.push_back({key, down});
}

void Input::Type(std::string_view text) {
    waitingText += text;
}

// Drops undelivered changes first, so that a waiting press cannot take hold after the release. The
// cancellations and releases are queued themselves and show at the next `BeginFrame`.
void Input::ReleaseAll() {
    waitingFingers.clear();
    waitingKeys.clear();
    for (const Touch& touch : touches) waitingFingers.push_back({FingerChange::Kind::Cancel, touch.finger});
    for (const Key key : heldKeys) SetKey(key, false);
}

void Input::BeginFrame() {
    AdvanceFingers();
    AdvanceKeys();
    typedText = std::exchange(waitingText, {});
}

void Input::AdvanceFingers() {
    // Finished touches were visible for one frame and go now, before new changes, so that the same
    // finger can begin again.
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) {
        touch.phase = Touch::Phase::Held;
        touch.movement = Vec2(0);
    }
    for (const FingerChange& change : std::exchange(waitingFingers, {})) {
        // Put back in arrival order. Once one change of a finger has to wait, its later ones in
        // this frame wait too, because its phase stays the same.
        if (!Apply(change)) waitingFingers.push_back(change);
    }
}

// For a tap delivered within one frame, the down gives `Began` and the up is refused. In the next
// frame the touch is `Held`, so the up makes it `Ended`.
bool Input::Apply(const FingerChange& change) {
    using Kind = FingerChange::Kind;
    const auto touch = std::ranges::find(touches, change.finger, &Touch::finger);
    if (touch == touches.end()) {
        // Moves, ups and cancels for an unknown finger are dropped, yet count as applied so that
        // they do not wait forever.
        if (change.kind == Kind::Down) touches.push_back({.finger = change.finger, .position = change.position});
        return true;
    }
    if (touch->phase != Touch::Phase::Held) return false;

    if (change.kind == Kind::Up) {
        touch->phase = Touch::Phase::Ended;
    } else if (change.kind == Kind::Cancel) {
        touch->phase = Touch::Phase::Cancelled;
    } else {
        // Several moves in a frame add up: from x 100 to 104 and then 110 gives a movement of 10.
        touch->movement += change.position - touch->position;
        touch->position = change.position;
    }
    return true;
}

void Input::AdvanceKeys() {
    pressedKeys.clear();
    for (const KeyChange& change : std::exchange(waitingKeys, {})) {
        // However short a press is, the key is held for one frame.
        if (pressedKeys.contains(change.key)) {
            waitingKeys.push_back(change);
        } else if (!change.down) {
            heldKeys.erase(change.key);
        } else if (heldKeys.insert(change.key).second) {
            pressedKeys.insert(change.key);
        }
    }
}

}  // namespace kerbside
