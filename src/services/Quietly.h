#pragma once

#include <exception>
#include <functional>

#include "engine/core/Routine.h"

namespace kerbside {

/// Runs an action and drops what it throws, for work whose failure must reach neither its caller nor the log.
template <class Action>
void Quietly(Action&& action) {
    try {
        action();
    } catch (const std::exception&) {
    }
}

/// Runs an action quietly after some real time, for the managers that delay their own steps whatever the time scale.
Routine QuietlyAfter(Seconds delay, std::function<void()> action);

}  // namespace kerbside
