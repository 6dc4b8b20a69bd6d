#pragma once

#include <exception>

namespace kerbside {

/// Runs an action and drops what it throws, for work whose failure must reach neither its caller nor the log.
template <class Action>
void Quietly(Action&& action) {
    try {
        action();
    } catch (const std::exception&) {
    }
}

}  // namespace kerbside
