#include "engine/core/Clock.h"

#include <algorithm>
#include <ctime>
#include <thread>
#include <utility>

namespace kerbside {

double SystemClock::Tick() {
    constexpr auto frameLength = std::chrono::nanoseconds(1s) / framesPerSecond;
    std::this_thread::sleep_until(nextDue);
    const Instant now = std::chrono::steady_clock::now();
    // Counting from the due time keeps the average exact; a late frame is not made up for.
    nextDue = std::max(nextDue + frameLength, now);
    return std::chrono::duration<double>(now - std::exchange(lastTick, now)).count();
}

DateTime SystemClock::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime(std::chrono::seconds(now + local.tm_gmtoff));
}

double VirtualClock::Tick() {
    ++frames;
    return 1.0 / framesPerSecond;
}

}  // namespace kerbside
