#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace kerbside {

/// An embedded service's timers. They count real time and fire at the start of a frame, also while the game is
/// suspended. Those still waiting are dropped with their owner.
class DelayedCalls : private Entity {
public:
    DelayedCalls();

    void After(Seconds delay, std::function<void()> action);

private:
    struct Call {
        float dueTime;
        std::function<void()> action;
    };

    void MakeDueCalls();

    std::vector<Call> calls;
};

}  // namespace kerbside
