#include "engine/vehicle/Gearbox.h"

#include <algorithm>
#include <array>

namespace kerbside {

namespace {

/// The top gear has revs to spare, so that cruising does not sound strained.
constexpr std::array reaches{0.3f, 0.55f, 0.85f, 1.2f};
constexpr int topGear = static_cast<int>(reaches.size()) - 1;
/// Shares of a gear's reach at which it is left, and at which it is taken again. The gap keeps the box from hunting.
constexpr float shiftUpAt = 0.92f;
constexpr float shiftDownAt = 0.65f;
constexpr float shiftTime = 0.2f;

}  // namespace

float Gearbox::Reach() const {
    return reaches[gear];
}

void Gearbox::Select(int wanted) {
    gear = std::clamp(wanted, 0, topGear);
    shiftTimeLeft = shiftTime;
}

void Gearbox::ShiftToSuit(float speed) {
    if (IsShifting()) return;
    if (gear < topGear && speed > Reach() * shiftUpAt) {
        Select(gear + 1);
    } else if (gear > 0 && speed < reaches[gear - 1] * shiftDownAt) {
        Select(gear - 1);
    }
}

void Gearbox::Advance(float seconds) {
    shiftTimeLeft = std::max(shiftTimeLeft - seconds, 0.0f);
}

}  // namespace kerbside
