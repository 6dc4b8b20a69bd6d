/*
 * Turns clock ticks into the frame times that the game reads. `BeginFrame` must run first in a
 * frame; `TakePhysicsStep` then hands out the scaled time in fixed steps, and the static getters
 * read the same current `FrameTime`.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/FrameTime.h"

namespace kerbside {

void FrameTime::BeginFrame(bool isSuspended) {
    // After a stall the game slows down for a frame rather than leaping ahead.
    constexpr double longestFrame = 0.1;
    const double real = clock->Tick();
    // The cap comes before the scale: a stall of 0.25 s counts as 0.1 s at scale 1 and 0.2 s at
    // scale 2.
    const double scaled = isSuspended ? 0 : std::min(real, longestFrame) * scale;
    realNow += real;
    now += scaled;
    unstepped += scaled;
    realDelta = static_cast<float>(real);
    delta = static_cast<float>(scaled);
    ++frameCount;
}

// Meant to be called until it returns false. Time short of a full step stays in `unstepped` for
// later frames.
bool FrameTime::TakePhysicsStep() {
    if (unstepped < Time::physicsStep) return false;
    unstepped -= Time::physicsStep;
    return true;
}

float Time::Delta() {
    return FrameTime::Get().delta;
}

float Time::RealDelta() {
    return FrameTime::Get().realDelta;
}

float Time::Now() {
    return static_cast<float>(FrameTime::Get().now);
}

float Time::RealNow() {
    return static_cast<float>(FrameTime::Get().realNow);
}

std::int64_t Time::FrameCount() {
    return FrameTime::Get().frameCount;
}

float Time::Scale() {
    return FrameTime::Get().scale;
}

void Time::SetScale(float scale) {
    FrameTime::Get().scale = std::max(scale, 0.0f);
}

DateTime Time::LocalNow() {
    return FrameTime::Get().clock->LocalNow();
}

bool Time::IsVirtual() {
    return FrameTime::Get().clock->IsVirtual();
}

}  // namespace kerbside
