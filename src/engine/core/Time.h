#pragma once

#include <chrono>
#include <cstdint>

namespace kerbside {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<float>;
/// A local date and time, as the wall calendar shows it.
using DateTime = std::chrono::local_seconds;

/// The running engine's time, in seconds. Scaled time stands still at time scale 0; real time never does.
class Time {
public:
    static constexpr float physicsStep = 0.02f;

    /// The length of this frame.
    static float Delta();
    static float RealDelta();
    /// Time from launch to the start of this frame.
    static float Now();
    static float RealNow();
    static std::int64_t FrameCount();

    static float Scale();
    /// Takes effect from the next frame.
    static void SetScale(float scale);

    static DateTime LocalNow();
    /// True when frames follow a script instead of the wall clock, so that nothing may depend on a thread's timing.
    static bool IsVirtual();
};

}  // namespace kerbside
