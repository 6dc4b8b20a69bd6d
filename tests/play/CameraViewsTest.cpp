#include "content/levels/LevelRecord.h"
#include "engine/core/EnumName.h"
#include "game/camera/Orbit.h"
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

class TestDriveViews : public BuiltLevelTest, public testing::WithParamInterface<int> {};

TEST_P(TestDriveViews, KeepTheBusInSightAmongTheProps) {
    Launch([&](Player& player) {
        OwnEveryItem();
        OpenEditor(player);
        Choose(player, GetParam(), GetParam());
        // Along the top, round a loop, and back up across the first stretch.
        Lay(player, {0, 0, 0, 0, 1, 0, 3, 0, 2});
        Create(player);
        const auto& view = Object::Create("Watcher").Add<ViewWatcher>();
        EXPECT_EQ(DriveThroughTheViews(player).result, Result::complete);
        view.ExpectClearViews();
        EXPECT_LT(view.worstGuess, 0.05f);
    });
}

// Every set of props, each with its own ends.
INSTANTIATE_TEST_SUITE_P(Every, TestDriveViews, testing::Range(0, 10));

}  // namespace
}  // namespace kerbside
