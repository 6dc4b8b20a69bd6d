#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Current.h"

namespace kerbside {

/// The figures behind `Time`, in full precision. The engine owns it and advances it once a frame.
struct FrameTime : Current<FrameTime> {
    explicit FrameTime(std::unique_ptr<Clock> clock) : clock(std::move(clock)) {}

    void BeginFrame(bool isSuspended);
    /// Takes one physics step out of the time that is owed, if there is enough.
    bool TakePhysicsStep();
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    float StepFraction() const { return static_cast<float>(unstepped / Time::physicsStep); }

    std::unique_ptr<Clock> clock;
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frameCount = 0;
    double unstepped = 0;
};

}  // namespace kerbside
