/*
 * A thread of its own samples the frame count, sleeps for `patience` and warns if the count has
 * not moved. The main thread raises the count as frames begin. Once started, the thread stays
 * until destruction, and clearing the flags only silences it.
 */
#include "platform/Watchdog.h"

#include <condition_variable>
#include <mutex>

#include "engine/Engine.h"

namespace kerbside {

Watchdog::Watchdog() {
    Engine::Get().frameBegan.Connect(*this, [this] { ++frames; });
}

void Watchdog::WatchProcess() {
    isWatchingProcess = true;
    StartThread();
}

void Watchdog::SetObserving(bool on) {
    isObserving = on;
    if (on) StartThread();
}

void Watchdog::StartThread() {
    if (thread.joinable() || Time::IsVirtual()) return;
    thread = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

void Watchdog::Watch(const std::stop_token& stop) const {
    // The mutex guards no data. The wait needs a lock, and its predicate stays false so that only
    // the time limit or a stop request ends it.
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleep;
    std::int64_t reportedFrame = -1;
    while (true) {
        const std::int64_t frame = frames;
        sleep.wait_for(lock, stop, std::chrono::ceil<std::chrono::milliseconds>(patience), [] { return false; });
        if (stop.stop_requested()) return;
        // A stall must span a whole sleep, so with 5 s the warning comes 5 to 10 s after the last
        // frame began.
        if (frames != frame || frame == reportedFrame || !IsWatching()) continue;
        reportedFrame = frame;
        Log::Warning("The main thread has not responded for {} s", patience.count());
    }
}

}  // namespace kerbside
