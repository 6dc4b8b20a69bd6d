#include "support/Killing.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <memory>

#include "platform/Preferences.h"

namespace kerbside {
namespace {

const testing::TestResult& Result() {
    return *testing::UnitTest::GetInstance()->current_test_info()->result();
}

/// What a copy inherits of its parent's result; only what comes after is its own.
int inheritedParts = 0;

bool HasFailedHere() {
    for (int part = inheritedParts; part < Result().total_part_count(); ++part) {
        if (Result().GetTestPartResult(part).failed()) return true;
    }
    return false;
}

}  // namespace

void RunUntilKilled(const std::function<void()>& play) {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        inheritedParts = Result().total_part_count();
        Log::Clear();
        Guarded(play);
        ADD_FAILURE() << "the launch ended without being killed";
        Die();
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool isKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    ASSERT_TRUE(isKilled) << "the launch was not killed; see above";
}

void Die() {
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
    std::fflush(nullptr);
    if (HasFailedHere()) _exit(EXIT_FAILURE);
    std::raise(SIGKILL);
}

void KillAt(SavePoint point, std::function<void(bool isInsideACommit)> lastWords) {
    const auto die = [lastWords = std::move(lastWords)](bool isInsideACommit) {
        if (lastWords) lastWords(isInsideACommit);
        Die();
    };
    const auto commits = std::make_shared<int>(0);
    Preferences::Get().written.Connect([=](int writes) {
        if (*commits + 1 == point.commit && writes == point.writes) die(true);
    });
    Preferences::Get().committed.Connect([=] {
        if (++*commits == point.commit) die(false);
    });
}

}  // namespace kerbside
