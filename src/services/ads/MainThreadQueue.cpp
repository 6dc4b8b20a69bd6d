/*
 * Actions wait in one mutex-guarded queue shared by the whole process; Enqueue adds to it from any
 * thread, and OnUpdate drains it a few at a time.
 */
#include "services/ads/MainThreadQueue.h"

#include <deque>
#include <mutex>

#include "services/Quietly.h"

namespace kerbside {
namespace {

constexpr const char* objectName = "MainThreadQueue";

struct SharedQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

SharedQueue& Queue() {
    static SharedQueue queue;
    return queue;
}

/// Empty when nothing is queued.
std::function<void()> TakeNext() {
    const std::scoped_lock lock(Queue().mutex);
    if (Queue().actions.empty()) return {};
    std::function<void()> action = std::move(Queue().actions.front());
    Queue().actions.pop_front();
    return action;
}

}  // namespace

void MainThreadQueue::Enqueue(std::function<void()> action) {
    // TakeNext returns an empty function to mean that the queue is empty, so a queued empty one
    // would end the frame's work early.
    if (!action) return;
    const std::scoped_lock lock(Queue().mutex);
    Queue().actions.push_back(std::move(action));
}

void MainThreadQueue::Bootstrap() {
    if (FindByName(objectName)) return;
    Object& object = Object::Create(objectName);
    object.Add<MainThreadQueue>();
    object.OutliveScene();
}

void MainThreadQueue::OnUpdate() {
    for (int count = 0; count < maxPerFrame; ++count) {
        // The lock is already released when the action runs, so an action may itself call Enqueue
        // without deadlock.
        const std::function<void()> action = TakeNext();
        if (!action) return;
        Quietly(action);
    }
}

}  // namespace kerbside
