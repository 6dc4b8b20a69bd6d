/*
 * Checks the item offered on completing certain levels: when it is due, what claiming it by video
 * stores, and that it can be declined. Complete starts a level and ends it at once through the
 * game manager, with no driving. The claimed item is read back from the preferences, or from the
 * menu after another launch.
 */
#include "engine/core/EnumName.h"
#include "game/level/GameManager.h"
#include "game/progression/EnableReward.h"
#include "play/MenuTest.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

class AMilestone : public MenuTest {
protected:
    static void Complete(Player& player, Modes mode, int level) {
        StartLevel(player, mode, level);
        GameManager::instance->LevelComplete();
        // Waits for the offer itself, so this only suits levels where an item is due.
        Reach(player, "NotNow");
    }
};

TEST_F(AMilestone, GivesAndSelectsTheModesItemForAVideo) {
    // The order matters: the first case leaves bus 2 selected, and the second expects its curtain
    // under BusCurtain2, the key for that bus.
    const std::tuple<Modes, int, Stored> cases[]{
        {Modes::easy, 10, {{"Bus2", 1}, {"Bus", 2}}},
        {Modes::hard, 30, {{"Curtain2", 1}, {"BusCurtain2", 2}}},
    };
    for (const auto& [mode, level, expected] : cases) {
        LaunchToMenu({}, [&](Player& player) {
            Complete(player, mode, level);
            EXPECT_FALSE(player.CanTap("Next"));
            player.WatchVideo("ClaimMilestone");
            for (const auto& [key, value] : expected) EXPECT_EQ(Preferences::GetInt(key), value) << key;
            EXPECT_TRUE(player.CanTap("Next"));
            EXPECT_EQ(Time::Scale(), 0);
        });
    }
}

TEST_F(AMilestone, WonOnALentBusIsStillTheChosenBusOnceTheLoanHasEnded) {
    LaunchToMenu({}, [](Player& player) {
        Complete(player, Modes::easy, 10);
        // Marks the bus in use as a loan before the claim, so the next launch must choose the won
        // bus, 2, and not return to an earlier one.
        Preferences::SetInt("TryOnceBus", MainMenu::busNum);
        player.WatchVideo("ClaimMilestone");
    });
    LaunchToMenu({}, [](Player&) { EXPECT_EQ(MainMenu::busNum, 2); });
}

TEST_F(AMilestone, CanBeDeclined) {
    LaunchToMenu({}, [](Player& player) {
        Complete(player, Modes::easy, 20);
        player.Tap("NotNow");
        EXPECT_TRUE(player.CanTap("Next"));
        EXPECT_FALSE(Preferences::Has("Bus2"));
    });
}

TEST_F(AMilestone, IsEveryTenthLevelUpToTheModesLastWhileTheItemIsUnowned) {
    const std::tuple<Modes, int, bool> cases[]{
        {Modes::easy, 10, true},     {Modes::easy, 11, false},           {Modes::easy, 30, false},
        {Modes::hard, 30, true},     {Modes::traffic, 20, true},         {Modes::traffic, 30, false},
        {Modes::offroad, 10, false}, {Modes::dailyChallenge, 10, false}, {Modes::randomMaps, 0, false},
    };
    // With Bus4 already owned, easy 30 is not due although it is a tenth level.
    LaunchToMenu({{"Bus4", 1}}, [&](Player&) {
        for (const auto& [mode, level, isDue] : cases) {
            // The mode has to be set first, because CurrentMode is what then receives the level.
            MainMenu::mode = mode;
            CurrentMode().SetCurrentLevel(level);
            EXPECT_EQ(EnableReward::IsDue(), isDue) << EnumName(mode) << " " << level;
        }
    });
}

}  // namespace
}  // namespace kerbside
