#include "engine/core/Calendar.h"
#include "play/MenuTest.h"

namespace kerbside {
namespace {

class RewardsTest : public MenuTest {
protected:
    static int Cash() { return Preferences::GetInt("cash"); }

    void OpenTasksOn(const char* date, const Stored& stored, const std::function<void(Player&)>& play) {
        options.now = *ParseDateTime(date);
        LaunchToMenu(stored, [&](Player& player) {
            player.Tap("Achievements");
            player.Wait(0.2s);
            play(player);
        });
    }
};

TEST_F(RewardsTest, TimeOnTheRoadOpensPrizesThatArePaidOnce) {
    LaunchToMenu({{"Bus3", 1}, {"Bus", 3}, {"TryOnceBus", -1}}, [](Player& player) {
        Preferences::SetFloat("TimePlayedGamePlay", 10 * 60 - 1);
        player.Tap("TimedRewards");
        EXPECT_TRUE(player.Sees("7  min"));
        EXPECT_FALSE(player.CanTap("Claim10Minutes"));

        player.Tap("Claim2Minutes");
        EXPECT_EQ(Preferences::GetInt("Paint7"), 1);
        EXPECT_EQ(Preferences::GetInt("BusPaint3"), 7);
        EXPECT_EQ(Preferences::GetInt("BusPaint0"), 0);
        TapThrough(player, {"Back", "TimedRewards"});
        EXPECT_TRUE(player.Sees("CLAIMED")) << "though the panel was closed in mid-celebration";

        const Vec2 claim = player.Find("Claim5Minutes")->point;
        for (const int finger : {player.Press(claim), player.Press(claim)}) player.Lift(finger);
        player.Wait(0.1s);
        EXPECT_EQ(Cash(), 1000);
    });
    LaunchToMenu({}, [](Player& player) {
        Preferences::SetFloat("TimePlayedGamePlay", 30 * 60);
        player.Tap("TimedRewards");
        EXPECT_FALSE(player.CanTap("Claim2Minutes") || player.CanTap("Claim5Minutes"));
        for (const int minutes : {7, 10, 12, 15, 20, 30}) player.Tap(fmt::format("Claim{}Minutes", minutes));
        EXPECT_EQ(Cash(), 14000);
        for (const char* item : {"Curtain7", "Tyre1", "Steering7", "Tyre3"})
            EXPECT_EQ(Preferences::GetInt(item), 1) << item;
    });
}

TEST_F(RewardsTest, DailyTasksStartAfreshWhenTheDayOfTheMonthChanges) {
    Launch([](Player& player) {
        Preferences::SetFloat("TimePlayedToday", 11 * 60);
        player.RunFrame();
    });
    OpenTasksOn("2026-01-31T09:00:00", {{"PlayEasyMode", 3}, {"CreateTwoLevels", 1}}, [](Player& player) {
        EXPECT_TRUE(player.Sees("Play a level of easy mode: (1/1)"));
        EXPECT_TRUE(player.Sees("Play Game For Fifteen Minutes: (11/15)"));
        EXPECT_FALSE(player.CanTap("ClaimCreateTwoLevels") || player.CanTap("ClaimFifteenMinutesGameplay"));
        TapThrough(player, {"ClaimPlayEasyMode", "ClaimTenMinutesGameplay"});
        EXPECT_EQ(Cash(), 900);
    });
    for (const char* sameDayOfTheMonth : {"2026-01-31T23:00:00", "2026-03-31T09:00:00"}) {
        OpenTasksOn(sameDayOfTheMonth, {}, [](Player& player) {
            EXPECT_FALSE(player.CanTap("CLAIM"));
            EXPECT_TRUE(player.Sees("Play Game For Ten Minutes: (10/10)"));
            EXPECT_TRUE(player.Sees("Create Two User Creative Levels: (1/2)"));
        });
    }
    OpenTasksOn("2026-04-01T00:05:00", {}, [](Player& player) {
        EXPECT_FALSE(player.CanTap("CLAIM") || player.Sees("CLAIMED"));
        EXPECT_TRUE(player.Sees("Play Game For Ten Minutes: (0/10)"));
        EXPECT_TRUE(player.Sees("Create Two User Creative Levels: (0/2)"));
        EXPECT_EQ(Cash(), 900);
    });
}

TEST_F(RewardsTest, WhatWasDoneTodayCountsThoughTheTasksAreFirstOpenedLater) {
    OpenTasksOn("2026-01-30T09:00:00", {{"CreateTwoLevels", 1}}, [](Player&) {});
    options.now = *ParseDateTime("2026-01-30T23:59:00");
    LaunchToMenu({{"FirstTutorial", 1}}, [](Player& player) {
        player.Wait(2min);
        TapThrough(player, {"Play", "Select", "easyMode", "Level1"});
        player.UntilScene("DayLevelsEasy");
    });
    OpenTasksOn("2026-01-31T09:00:00", {}, [](Player& player) {
        EXPECT_TRUE(player.CanTap("ClaimPlayEasyMode"));
        EXPECT_TRUE(player.Sees("Create Two User Creative Levels: (0/2)"));
    });

    options.now = *ParseDateTime("2026-02-01T09:00:00");
    LaunchToMenu({}, [](Player& player) { player.Wait(1min); });
    OpenTasksOn("2026-02-01T10:00:00", {}, [](Player& player) {
        EXPECT_TRUE(player.Sees("Play Game For Ten Minutes: (1/10)"));
        EXPECT_FALSE(player.CanTap("ClaimPlayEasyMode"));
    });
}

TEST_F(RewardsTest, AchievementsPayOnceAndOutlastTheDay) {
    const Stored progress{{"level0", 40}, {"level1", 34}, {"BusesBought", 5}, {"cashSpent", 25000}};
    OpenTasksOn("2026-01-31T09:00:00", progress, [](Player& player) {
        Preferences::SetFloat("TimePlayed", 61 * 60);
        player.Tap("AchievementsTab");
        for (const char* text :
             {"Play The Game For 1 Hour:  (60/60)", "Complete all Levels of Hard Mode:  (34/35)",
              "Spend 20 thousand coins:  (20000/20000)", "Spend 40 thousand coins:  (25000/40000)"}) {
            EXPECT_TRUE(player.Sees(text)) << text;
        }
        TapThrough(player, {"ClaimOneHourGameplay", "ClaimEasyModeComplete", "ClaimBuyAllBuses",
                            "ClaimSpendTwentyThousandCoins"});
        EXPECT_FALSE(player.CanTap("CLAIM"));
        EXPECT_EQ(Cash(), 25500);
    });
    OpenTasksOn("2026-02-01T09:00:00", {}, [](Player& player) {
        player.Tap("AchievementsTab");
        EXPECT_FALSE(player.CanTap("CLAIM"));
        EXPECT_TRUE(player.Sees("CLAIMED"));
    });
}

}  // namespace
}  // namespace kerbside
