#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/ads/DelayedCalls.h"

namespace kerbside {

/// Makes a service's callbacks in order, on a thread of its own. Under the virtual clock there is no thread and they
/// are made at the start of a frame, so that runs repeat. Those still waiting are dropped with their owner.
class CallbackThread {
public:
    CallbackThread();

    void Deliver(std::function<void()> callback);

private:
    void Serve(const std::stop_token& stop);

    DelayedCalls frameCalls;
    std::mutex mutex;
    std::condition_variable_any hasWork;
    std::deque<std::function<void()>> waiting;
    /// Last, so that it has ended before the rest goes.
    std::jthread thread;
};

}  // namespace kerbside
