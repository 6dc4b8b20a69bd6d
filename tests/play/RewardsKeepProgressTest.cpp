/*
 * Grants rewards directly, by setting the pending code and calling GetReward, and checks that
 * saved progress is kept. The code, and for a mode also the mode to unlock, must be set before the
 * call.
 */
#include "game/menu/ModeSelection.h"
#include "play/MenuTest.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

using AReward = MenuTest;

TEST_F(AReward, ThatSkipsALevelRaisesProgressButNeverLowersIt) {
    // Skipping level 3 raises a saved 2 to 3 but leaves a saved 8 alone; the current level becomes
    // 4 in both cases.
    for (const auto& [before, after] : {std::pair(2, 3), {8, 8}}) {
        LaunchToMenu({{"level0", before}}, [after](Player& player) {
            StartLevel(player, Modes::easy, 3);
            MainMenu::rewardCheck = RewardCode::SkipLevel;
            AdsManager::GetReward();
            EXPECT_EQ(Preferences::GetInt("level0"), after);
            EXPECT_EQ(MainMenu::Current_Level_Easy, 4);
        });
    }
}

TEST_F(AReward, ThatOpensAModeKeepsItsProgressAndAnUnknownOneGrantsNothing) {
    LaunchToMenu({{"offroadLevel", 12}}, [](Player&) {
        ModeSelection::modeToUnlock = 2;
        // Both codes run with the same mode chosen, so the single unlock event below shows that
        // the unknown code opened nothing.
        for (const RewardCode code : {RewardCode::OneMode, static_cast<RewardCode>(21)}) {
            MainMenu::rewardCheck = code;
            AdsManager::GetReward();
        }
        EXPECT_EQ(Preferences::GetInt("offroadLevel"), 12);
        EXPECT_EQ(Preferences::GetInt("cash"), 0);
    });
    EXPECT_THAT(EventNames(), testing::Contains("unlock_offroad_mode").Times(1));
}

}  // namespace
}  // namespace kerbside
