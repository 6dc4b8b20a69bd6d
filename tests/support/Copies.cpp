#include "support/Copies.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace kerbside {
namespace {

const testing::TestResult& Result() {
    return *testing::UnitTest::GetInstance()->current_test_info()->result();
}

/// How many parts of the test's result a copy inherited from its parent.
int inheritedParts = 0;

}  // namespace

int RunInACopy(const std::function<void()>& inCopy) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == -1) Fail("the test cannot fork a copy of itself");
    if (child == 0) {
        inheritedParts = Result().total_part_count();
        inCopy();
        // Going on would run the rest of the test a second time.
        std::fputs("A copy of the test came back from its work instead of ending.\n", stderr);
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

bool HasFailedInThisCopy() {
    for (int part = inheritedParts; part < Result().total_part_count(); ++part) {
        if (Result().GetTestPartResult(part).failed()) return true;
    }
    return false;
}

}  // namespace kerbside
