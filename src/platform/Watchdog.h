#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "engine/core/Current.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace kerbside {

/// Logs a warning, once for each stall, when the main thread stops beginning frames. The platform owns it.
/// Under the virtual clock frames come when a script asks for them, so nothing is watched.
class Watchdog : public Current<Watchdog>, private Entity {
public:
    /// The longest frame that is not a stall. Set it before the watching begins.
    Seconds patience = 5s;

    Watchdog();

    /// Watches for the rest of the run.
    void WatchProcess();
    /// Watches a risky stretch, whether or not the process is watched.
    void SetObserving(bool on);
    bool IsWatching() const { return isWatchingProcess || isObserving; }

private:
    void StartThread();
    void Watch(const std::stop_token& stop) const;

    std::atomic<std::int64_t> frames = 0;
    std::atomic<bool> isWatchingProcess = false;
    std::atomic<bool> isObserving = false;
    /// Last, so that it has ended before the rest goes.
    std::jthread thread;
};

}  // namespace kerbside
