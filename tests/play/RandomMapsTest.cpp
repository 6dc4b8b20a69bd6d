/*
 * Drives generated maps from start to end with the autopilot, and checks the way into the random
 * mode from the menu. NextMap fixes the seed, so a failing map can be made again from the seed in
 * the trace. The parameterized runs split the seeds among them, and the last test follows the
 * intro, a crash, a retry and the next map.
 */
#include "content/kit/street/Path.h"
#include "content/kit/street/Route.h"
#include "content/templates/bus/Bus.h"
#include "engine/core/Random.h"
#include "game/editor/CreativeLevelsManager.h"
#include "game/editor/UserCreativeLevel.h"
#include "game/level/PlayerBus.h"
#include "play/BuiltLevelTest.h"
#include "play/LevelSteps.h"
#include "playtest/Autopilot.h"

namespace kerbside {
namespace {

using Result = DriveReport::Result;

// Points close together along the line are also close in space, so the nearest 20 are left out:
// point 25 is compared with points 0 to 4. A line of 20 points or fewer cannot count as crossing.
bool CrossesItself(const std::vector<Route::Point>& line) {
    constexpr std::size_t neighbours = 20;
    for (std::size_t later = neighbours; later < line.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later - neighbours; ++earlier) {
            if (FlatDistance(line[earlier].position, line[later].position) < 2) return true;
        }
    }
    return false;
}

float LengthOf(const std::vector<Route::Point>& line) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += FlatDistance(line[i - 1].position, line[i].position);
    return length;
}

/// Loads the scene again, and has the generator draw from that seed.
void NextMap(Player& player, int seed) {
    Time::SetScale(1);
    Scenes::Load("RandomMaps");
    const Ref<LevelGenerator> old = LevelGenerator::instance;
    // The reference turns false once the old scene's generator is gone. Seeding before each frame
    // until then means that the frame which brings the new generator starts from a fresh seed,
    // whatever was drawn earlier.
    while (old) {
        Random::Shared() = Random(seed);
        player.RunFrame();
    }
    // The wait ends only on a check that found no ad to close and a manager in place.
    if (!player.WaitFor([&] { return !player.CloseAd() && CreativeLevelsManager::instance; })) Fail("no map was made");
}

// Together the runs cover seeds 0 to 199; run 3, for example, takes 75 to 99.
constexpr int runs = 8, mapsInARun = 25;

class RandomMapRun : public BuiltLevelTest, public testing::WithParamInterface<int> {};

TEST_P(RandomMapRun, IsDrivenFromEndToEndWithoutAScratch) {
    Launch([run = GetParam()](Player& player) {
        // Between them the runs try every bus.
        ChooseBus(run % BusCount());
        OwnEveryItem();
        StartLevel(player, Modes::randomMaps, 1);

        int crossings = 0;
        for (int seed = run * mapsInARun; seed < (run + 1) * mapsInARun; ++seed) {
            SCOPED_TRACE(fmt::format("seed {}", seed));
            NextMap(player, seed);
            // Two pieces are left out, so the whole count lies between 6 and 36.
            EXPECT_THAT(PieceCount() - 2, testing::AllOf(testing::Ge(4), testing::Le(34)));
            const std::vector<Route::Point> line = FindComponent<Route>()->legs.at(0).points;
            crossings += CrossesItself(line);

            const DriveReport report = Autopilot(player).Drive(300s);
            EXPECT_EQ(report.result, Result::complete);
            EXPECT_EQ(report.hits, 0);
            // A drive faster than cruising speed over the whole line would mean that the bus had
            // skipped part of it.
            EXPECT_GT(report.seconds, LengthOf(line) / Route::cruisingSpeed);
        }
        // Each run of 25 seeds must include a map that crosses itself, or the drives would not
        // have tried crossings.
        EXPECT_GT(crossings, 0);
    });
}

INSTANTIATE_TEST_SUITE_P(Every, RandomMapRun, testing::Range(0, runs));

using RandomMaps = BuiltLevelTest;

TEST_F(RandomMaps, OpenWithAnIntroOnlyFromTheMenuAndUseOnlyOwnedItems) {
    LaunchToMenu({{"RandomLevels", 1}, {"FirstTutorial", 1}}, [](Player& player) {
        TapThrough(player, {"Play", "Select", "randomMapsMode"});
        EXPECT_TRUE(player.WaitFor([&] { return !player.CloseAd() && player.Sees("RANDOM MAP"); }));
        player.Wait(1s);
        EXPECT_FALSE(player.CanTap("Gas"));
        player.UntilControl("StartEngine");
        EXPECT_FALSE(player.Sees("RANDOM MAP"));

        CrashUntilFailed(player);
        player.UntilControl("NoThanks");
        player.Tap("NoThanks");
        CloseAdsUntil(player, "Retry");
        player.Tap("Retry");
        // A retry puts the bus back at the spawn point of the same map, which is then driven to
        // the end.
        const Vec3 start = UserCreativeLevel::instance->BusSpawnPoint->Position();
        EXPECT_NEAR(glm::distance(playerBus::Get().Position(), start), 0, 0.1f);
        EXPECT_EQ(Autopilot(player).Drive().result, Result::complete);

        CloseAdsUntil(player, "Next");
        const Ref<LevelGenerator> first = LevelGenerator::instance;
        player.Tap("Next");
        // The first generator going away shows that the next map's scene has replaced it.
        player.WaitFor([&] { return !first; });
        player.Wait(0.6s);
        EXPECT_TRUE(player.CanTap("StartEngine"));

        for (int seed = 0; seed < 8; ++seed) {
            NextMap(player, seed);
            // The largest of the three is below 4 only if they all are. Unlike the runs above,
            // this test does not grant every item.
            EXPECT_LT(std::max({Generator().StartandEnd, Generator().PropIndex, Generator().weather}), 4);
        }
    });
    // One map from the menu, one from Next and eight from the loop make ten; the retry must not
    // add another.
    EXPECT_THAT(EventNames(), testing::Contains("auto_generate_level").Times(10));
}

}  // namespace
}  // namespace kerbside
