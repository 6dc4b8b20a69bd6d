/*
 * Steps the engine frame by frame, turns spans of time into numbers of frames, and checks the
 * error log when a test ends.
 */
#include "support/EngineTest.h"

namespace kerbside {

EngineTest::EngineTest() {
    // The engine member is already built here, but the members of derived fixtures are not, so
    // errors from their start-up still count.
    Log::Clear();
}

EngineTest::~EngineTest() {
    // Comes before the check, so that errors logged during the shutdown fail the test too.
    engine.Shutdown();
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine.RunFrame();
}

void EngineTest::RunFor(Seconds time) {
    RunFrames(RoundToInt(time.count() * Clock::framesPerSecond));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, Seconds limit) {
    for (int left = RoundToInt(limit.count() * Clock::framesPerSecond); left > 0 && !condition(); --left) {
        engine.RunFrame();
    }
    return condition();
}

std::vector<std::string> EngineTest::TakeErrors() {
    std::vector<std::string> errors = Log::Errors();
    Log::Clear();
    return errors;
}

}  // namespace kerbside
