/*
 * Turns the drag of one finger round the hub into a steering angle. Pointer events record the
 * holding finger and pass its positions to Follow, which adds each change of bearing to the angle;
 * once the wheel is let go, OnUpdate runs it back to zero. Changes go through TurnTo, which keeps
 * the angle in range and the picture in step with it.
 */
#include "engine/vehicle/SteeringWheel.h"

#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"
#include "engine/vehicle/VehicleSettings.h"

namespace kerbside {

namespace {

/// Nearer the hub than this share of the wheel's width, the least slip of a finger would spin the wheel.
constexpr float deadCenter = 0.08f;

}  // namespace

float SteeringWheel::Input() const {
    return VehicleSettings::Instance().useSteeringWheel ? angle / maxAngle : 0;
}

void SteeringWheel::OnCreate() {
    PointerEvents& fingers = Owner().GetOrAdd<PointerEvents>();
    fingers.down.Connect(*this, [this](const PointerEvent& event) {
        if (heldBy || !IsLive()) return;
        heldBy = event.finger;
        // Without an old bearing the first Follow only records one, so the wheel does not jump to
        // the finger.
        lastBearing.reset();
        Follow(event.position);
    });
    fingers.dragged.Connect(*this, [this](const PointerEvent& event) {
        if (heldBy == event.finger) Follow(event.position);
    });
    fingers.up.Connect(*this, [this](const PointerEvent& event) {
        if (heldBy == event.finger) heldBy.reset();
    });
}

void SteeringWheel::OnDisable() {
    heldBy.reset();
    TurnTo(0);
}

void SteeringWheel::OnUpdate() {
    if (!heldBy && angle != 0) TurnTo(MoveTowards(angle, 0, returnSpeed * Time::Delta()));
}

void SteeringWheel::Follow(Vec2 finger) {
    const Ref<UiRect> rect = Owner().Get<UiRect>();
    // Forgetting the bearing here means that a finger crossing the hub starts afresh on the far
    // side.
    if (glm::length(rect->ScreenToLocal(finger)) < rect->Size().x * deadCenter) return lastBearing.reset();

    const Vec2 fromHub = finger - rect->ScreenPosition();
    // With x first, 0 is straight up and 90 is to the right, so bearings grow clockwise.
    const float bearing = Degrees(std::atan2(fromHub.x, fromHub.y));
    if (lastBearing) TurnTo(angle + DeltaAngle(*lastBearing, bearing));
    lastBearing = bearing;
}

void SteeringWheel::TurnTo(float degrees) {
    // Turning past the stop is not stored up: at 150, a further 30 is dropped, and 10 back gives
    // 140 at once.
    angle = std::clamp(degrees, -maxAngle, maxAngle);
    Owner().SetLocalRotation(Euler(0, 0, -angle));
}

}  // namespace kerbside
