#pragma once

#include <future>

#include "engine/core/Routine.h"

namespace kerbside {

/// Whether to take the result of work on another thread now. On the virtual clock the answer is always yes, so that
/// the frame waits for it and runs repeat.
template <class Result>
bool HasArrived(const std::future<Result>& work) {
    return work.valid() && (Time::IsVirtual() || work.wait_for(0s) == std::future_status::ready);
}

template <class Result>
Pause WaitForResult(const std::future<Result>& work) {
    return WaitUntil([&work] { return HasArrived(work); });
}

}  // namespace kerbside
