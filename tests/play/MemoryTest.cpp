#include <malloc.h>

#include "play/PlayTest.h"
#include "playtest/LevelStart.h"
#include "playtest/Wayfinding.h"

namespace kerbside {
namespace {

using Memory = PlayTest;

/// Zero under a sanitizer, which has an allocator of its own.
std::int64_t LiveBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void LoadTenLevels(Player& player) {
    using enum Modes;
    const std::pair<Modes, int> levels[]{{easy, 1},       {easy, 7},        {hard, 5},     {traffic, 1},
                                         {traffic, 20},   {offroad, 1},     {offroad, 21}, {dailyChallenge, 3},
                                         {randomMaps, 1}, {userCreative, 1}};
    for (const auto& [mode, level] : levels) {
        StartLevel(player, mode, level);
        FindTheMenu(player);
    }
}

TEST_F(Memory, StaysFlatOverAHundredLevelLoads) {
    if (LiveBytes() == 0) GTEST_SKIP() << "the heap cannot be measured";
    Launch([](Player& player) {
        // The first rounds fill the caches.
        constexpr int rounds = 10, settlingRounds = 3;
        // The web view's script collects its garbage now and then, which moves the figure by some 600 kB.
        constexpr std::int64_t allowance = 1'000'000;
        std::vector<std::int64_t> bytes;
        for (int round = 0; round < rounds; ++round) {
            LoadTenLevels(player);
            // The log holds on to its recent lines, up to a limit of its own.
            ASSERT_THAT(Log::Errors(), testing::IsEmpty());
            Log::Clear();
            bytes.push_back(LiveBytes());
        }
        EXPECT_LT(bytes.back() - bytes[settlingRounds - 1], allowance) << testing::PrintToString(bytes);
    });
}

}  // namespace
}  // namespace kerbside
