/*
 * Checks the queue that carries actions from any thread to the main one, where a few run in each
 * frame: first its budget and order, then its behaviour with several writers.
 */
#include "services/ads/MainThreadQueue.h"

#include <thread>

#include "engine/core/Scenes.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

using MainThreadQueueTest = EngineTest;

TEST_F(MainThreadQueueTest, RunsFiveActionsAFrameInOrderAcrossScenes) {
    std::string ran;
    MainThreadQueue::Enqueue({});
    MainThreadQueue::Enqueue([] { Fail("dropped, but counted"); });
    for (const char letter : std::string("abcdefghij")) MainThreadQueue::Enqueue([&ran, letter] { ran += letter; });
    MainThreadQueue::Enqueue([&] { MainThreadQueue::Enqueue([&] { ran += '+'; }); });
    MainThreadQueue::Bootstrap();
    // A second call must not add a second drain, which would run ten actions a frame.
    MainThreadQueue::Bootstrap();
    Scenes::Register("Next", [] {});
    Scenes::Load("Next");

    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        ran += '|';
    }

    // The empty action costs nothing, while the failing one uses a place, which leaves four
    // letters for the first frame. The nested action still fits into the third frame's five.
    EXPECT_EQ(ran, "abcd|efghi|j+|");
}

TEST_F(MainThreadQueueTest, SeveralThreadsMayQueueWhileItDrains) {
    constexpr int threadCount = 4;
    constexpr int actionsEach = 2000;
    MainThreadQueue::Bootstrap();
    std::array<int, threadCount> nextExpected{};
    int ran = 0;
    std::vector<std::jthread> threads;
    for (int& expected : nextExpected) {
        threads.emplace_back([&] {
            for (int number = 0; number < actionsEach; ++number) {
                // The number is copied because the loop goes on; the counters are touched only on
                // the main thread and need no lock.
                MainThreadQueue::Enqueue([&, number] {
                    EXPECT_EQ(number, expected++);
                    ++ran;
                });
            }
        });
    }

    RunFrames(actionsEach);
    // Joins the writers, so that everything is queued before the rest is drained.
    threads.clear();

    EXPECT_TRUE(RunUntil([&] { return ran == threadCount * actionsEach; }));
}

}  // namespace
}  // namespace kerbside
