#pragma once

#include "engine/core/Time.h"

namespace kerbside {

/// Where the engine gets its frame lengths and its calendar from. The engine owns one.
class Clock {
public:
    static constexpr int framesPerSecond = 60;

    virtual ~Clock() = default;
    /// Begins a frame and returns the real seconds since the last one.
    virtual double Tick() = 0;
    virtual DateTime LocalNow() const = 0;
    virtual bool IsVirtual() const = 0;
};

/// The wall clock. It sleeps as needed to cap the frame rate.
class SystemClock : public Clock {
public:
    double Tick() override;
    DateTime LocalNow() const override;
    bool IsVirtual() const override { return false; }

private:
    using Instant = std::chrono::steady_clock::time_point;
    Instant lastTick = std::chrono::steady_clock::now();
    Instant nextDue = lastTick;
};

/// A clock on which every frame lasts exactly a sixtieth of a second, however long it really takes.
class VirtualClock : public Clock {
public:
    static constexpr DateTime defaultStart = std::chrono::local_days(std::chrono::January / 31 / 2026) + 9h;

    explicit VirtualClock(DateTime start = defaultStart) : start(start) {}

    double Tick() override;
    DateTime LocalNow() const override { return start + std::chrono::seconds(frames / framesPerSecond); }
    bool IsVirtual() const override { return true; }

private:
    DateTime start;
    std::int64_t frames = 0;
};

}  // namespace kerbside
