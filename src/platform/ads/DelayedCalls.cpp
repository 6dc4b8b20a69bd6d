/*
 * Keeps a list of timed actions and runs the due ones when a frame begins.
 */
#include "platform/ads/DelayedCalls.h"

#include <utility>

#include "engine/Engine.h"

namespace kerbside {

DelayedCalls::DelayedCalls() {
    Engine::Get().frameBegan.Connect(*this, [this] { MakeDueCalls(); });
}

void DelayedCalls::After(Seconds delay, std::function<void()> action) {
    calls.push_back({Time::RealNow() + delay.count(), std::move(action)});
}

void DelayedCalls::MakeDueCalls() {
    // The list is emptied first because an action may call After. What it adds waits for the next
    // frame, even with no delay.
    for (Call& call : std::exchange(calls, {})) {
        if (call.dueTime <= Time::RealNow()) {
            Guarded(call.action);
        } else {
            calls.push_back(std::move(call));
        }
    }
}

}  // namespace kerbside
