/*
 * Runs a launch in a forked copy and ends it by SIGKILL, at once or at a chosen write or commit of
 * the preferences. The copy turns failed checks and logged errors into an ordinary exit, so the
 * parent accepts nothing but death by that signal.
 */
#include "support/Killing.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <memory>

#include "platform/Preferences.h"
#include "support/Copies.h"

namespace kerbside {

void RunUntilKilled(const std::function<void()>& play) {
    const int status = RunInACopy([&] {
        Log::Clear();
        Guarded(play);
        ADD_FAILURE() << "the launch ended without being killed";
        Die();
    });
    const bool isKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    ASSERT_TRUE(isKilled) << "the launch was not killed; see above";
}

void Die() {
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
    // SIGKILL leaves no chance to flush, so buffered output would be lost.
    std::fflush(nullptr);
    if (HasFailedInThisCopy()) _exit(EXIT_FAILURE);
    std::raise(SIGKILL);
}

void KillAt(SavePoint point, std::function<void(bool isInsideACommit)> lastWords) {
    const auto die = [lastWords = std::move(lastWords)](bool isInsideACommit) {
        if (lastWords) lastWords(isInsideACommit);
        Die();
    };
    const auto commits = std::make_shared<int>(0);
    Preferences::Get().written.Connect([=](int writes) {
        // The count rises only when a commit is finished, so during the n-th commit it still
        // stands at n - 1.
        if (*commits + 1 == point.commit && writes == point.writes) die(true);
    });
    Preferences::Get().committed.Connect([=] {
        // Reached when the commit made fewer writes than asked for, as with afterTheCommit.
        if (++*commits == point.commit) die(false);
    });
}

}  // namespace kerbside
