#pragma once

#include <functional>

// A copy of the test's process, for a test that needs a launch of its own: a fresh start on the same data folder, or
// one that may be killed.

namespace kerbside {

/// Runs `inCopy` in a forked copy of this process, which must end the copy itself, and gives back how the copy ended,
/// as `waitpid` reports it.
int RunInACopy(const std::function<void()>& inCopy);
/// Inside a copy, whether it has failed a check of its own since it began, leaving aside what it inherited.
bool HasFailedInThisCopy();

}  // namespace kerbside
