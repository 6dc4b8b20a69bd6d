#include "content/levels/LevelRecord.h"
#include "engine/core/EnumName.h"
#include "game/camera/Orbit.h"
#include "game/camera/OrbitCamera.h"
#include "game/menu/MainMenu.h"
#include "play/BuiltLevelTest.h"
#include "play/ViewWatcher.h"
#include "playtest/Autopilot.h"

namespace kerbside {
namespace {

using Result = DriveReport::Result;

/// Drives to the end of the level, pressing the camera button every few seconds, as a player who tries every view
/// would.
DriveReport DriveThroughTheViews(Player& player) {
    constexpr Seconds between = 2.5s, longest = 420s;
    DriveReport report;
    for (Seconds driven = 0s; driven < longest; driven += between) {
        report = Autopilot(player).Drive(between);
        if (report.result != Result::timeout) break;
        if (player.CanTap("Camera")) player.Tap("Camera");
    }
    return report;
}

struct Level {
    Modes mode;
    int number;
};

class CameraViews : public BuiltLevelTest, public testing::WithParamInterface<Level> {};

// A sample of what the camera has to keep clear: a start that backs out of a depot's bay and one at the kerb, a
// finish that backs into a bay and ones that drive in ahead or stop at the kerb, bends, junctions and the city.
TEST_P(CameraViews, KeepTheBusInSightWhileTheButtonGoesThroughThem) {
    const Level level = GetParam();
    Launch([&](Player& player) {
        StartLevel(player, level.mode, level.number);
        auto& view = Object::Create("Watcher").Add<ViewWatcher>();
        if (level.mode == Modes::easy || level.mode == Modes::hard) {
            const auto records = LevelRecord::LoadAll(fmt::format("levels/{}.json", EnumName(level.mode)));
            view.startsInReverse = records.at(level.number - 1).startsInReverse;
        }
        EXPECT_EQ(DriveThroughTheViews(player).result, Result::complete);
        view.ExpectClearViews();
        EXPECT_GT(view.records[ViewWatcher::shown].watched, 30);
        // The views that the watcher works out are the ones that the rig shows.
        EXPECT_LT(view.worstGuess, 0.05f);
    });
}

INSTANTIATE_TEST_SUITE_P(Sample, CameraViews,
                         testing::Values(Level{Modes::easy, 2}, Level{Modes::easy, 18}, Level{Modes::hard, 8},
                                         Level{Modes::hard, 31}, Level{Modes::traffic, 16}),
                         [](const auto& info) {
                             return fmt::format("{}{}", EnumName(info.param.mode), info.param.number);
                         });

/// A player takes bends faster than the autopilot and swerves and brakes late, and the camera falls further behind the
/// bus's turn. It is made to turn half as fast after the autopilot's bus.
void LagLikeABriskDriver() {
    Orbit::instance->Owner().Parent()->Get<OrbitCamera>()->rotationSmoothTime /= 2;
}

class BriskDriverViews : public BuiltLevelTest, public testing::WithParamInterface<Level> {};

// Bends and junctions where a lagging camera looked into the buildings, in the town and in the city.
TEST_P(BriskDriverViews, KeepTheBusInSightWhenTheCameraLagsRoundTheBends) {
    const Level level = GetParam();
    Launch([&](Player& player) {
        StartLevel(player, level.mode, level.number);
        LagLikeABriskDriver();
        const auto& view = Object::Create("Watcher").Add<ViewWatcher>();
        EXPECT_EQ(DriveThroughTheViews(player).result, Result::complete);
        view.ExpectClearViews();
    });
}

INSTANTIATE_TEST_SUITE_P(Sample, BriskDriverViews,
                         testing::Values(Level{Modes::easy, 2}, Level{Modes::easy, 18}, Level{Modes::traffic, 16}),
                         [](const auto& info) {
                             return fmt::format("{}{}", EnumName(info.param.mode), info.param.number);
                         });

class TestDriveViews : public BuiltLevelTest, public testing::WithParamInterface<int> {
public:
    /// After every set, the town houses' once more, behind a brisk driver.
    static constexpr int briskRun = 10, townHouses = 4;
};

TEST_P(TestDriveViews, KeepTheBusInSightAmongTheProps) {
    Launch([&](Player& player) {
        OwnEveryItem();
        OpenEditor(player);
        const int set = GetParam() == briskRun ? townHouses : GetParam();
        Choose(player, set, set);
        // Along the top, round a loop, and back up across the first stretch.
        Lay(player, {0, 0, 0, 0, 1, 0, 3, 0, 2});
        Create(player);
        // The props of the bends of the loop are the ones that a lagging camera can look into.
        if (GetParam() == briskRun) LagLikeABriskDriver();
        const auto& view = Object::Create("Watcher").Add<ViewWatcher>();
        EXPECT_EQ(DriveThroughTheViews(player).result, Result::complete);
        view.ExpectClearViews();
        EXPECT_LT(view.worstGuess, 0.05f);
    });
}

// Every set of props, each with its own ends, and one more with the camera lagging as behind a brisk driver.
INSTANTIATE_TEST_SUITE_P(Every, TestDriveViews, testing::Range(0, TestDriveViews::briskRun + 1));

}  // namespace
}  // namespace kerbside
