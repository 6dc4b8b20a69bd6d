#pragma once

#include <functional>
#include <limits>

namespace kerbside {

/// A point in the saving of the game: after so many writes of the n-th commit from the moment that it is chosen,
/// both counted from 1. When that commit makes fewer writes, the point is just after it.
struct SavePoint {
    static constexpr int afterTheCommit = std::numeric_limits<int>::max();

    int commit = 1;
    int writes = afterTheCommit;
};

// A kill as a phone's system gives it, by SIGKILL, for tests of what a relaunch finds. A process that has failed a
// check, or logged an error, exits with a failure instead of dying, so that the test that started it can tell.

/// Runs `play` in a copy of this process, which has to end by one of the kills below. The copy starts with an empty
/// error log.
void RunUntilKilled(const std::function<void()>& play);
/// Kills this process now.
void Die();
/// Kills this process at that point of the current preferences' saving. `lastWords` runs just before, told whether
/// the commit is unfinished.
void KillAt(SavePoint point, std::function<void(bool isInsideACommit)> lastWords = {});

}  // namespace kerbside
