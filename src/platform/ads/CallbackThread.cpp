/*
 * Queues callbacks from any thread and runs them one at a time, in order, on a single worker, or
 * through the frame timers under the virtual clock.
 */
#include "platform/ads/CallbackThread.h"

#include "engine/core/Log.h"

namespace kerbside {

CallbackThread::CallbackThread() {
    if (!Time::IsVirtual()) thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

void CallbackThread::Deliver(std::function<void()> callback) {
    if (Time::IsVirtual()) return frameCalls.After(0s, std::move(callback));
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(callback));
    hasWork.notify_one();
}

void CallbackThread::Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // A stop request ends the loop even when callbacks are still waiting.
    while (hasWork.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> callback = std::move(waiting.front());
        waiting.pop_front();
        // The callback runs unlocked, so it may call Deliver itself without a deadlock.
        lock.unlock();
        Guarded(callback);
        lock.lock();
    }
}

}  // namespace kerbside
