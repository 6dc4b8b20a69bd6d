/*
 * Starts and fails a level in one mode after another, then compares the names and order of the
 * analytics events that result.
 */
#include "game/menu/MainMenu.h"
#include "game/shell/AdsManager.h"
#include "support/ServicesTest.h"

namespace kerbside {
namespace {

using LevelEvents = ServicesTest;

TEST_F(LevelEvents, NameTheModeAndLevelAndLeaveOutWhatAModeDoesNotReport) {
    using enum Modes;
    for (const Modes mode : {easy, hard, userCreative, randomMaps, traffic, offroad, dailyChallenge}) {
        MainMenu::mode = mode;
        // The level is the mode's number plus one, so hard gives 2 and traffic 5.
        CurrentMode().SetCurrentLevel(static_cast<int>(mode) + 1);
        AdsManager::LevelStartEvents();
        AdsManager::LevelFailEvents();
    }
    RunFor(3s);
    // Here easy and offroad report only their start, while userCreative and randomMaps report only
    // a failure, without a level.
    EXPECT_THAT(
        AnalyticsEvents(),
        testing::ElementsAre("level_start_easy_1", "level_start_hard_2", "level_fail_hard_2", "level_fail_userCreative",
                             "level_fail_randomMaps", "level_start_traffic_5", "level_fail_traffic_5",
                             "level_start_offroad_6", "level_start_daily_challenge_6", "level_fail_daily_challenge_6"));
}

}  // namespace
}  // namespace kerbside
