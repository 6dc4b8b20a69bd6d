/*
 * Checks the timed prizes, the daily tasks and the achievements through the texts and buttons that
 * a player sees. Tests put progress into the preferences, open a panel, claim, and then launch
 * again on the same folder to see what was kept. OpenTasksOn fixes the date of a launch, because
 * daily tasks depend on the day while achievements do not.
 */
#include "engine/core/Calendar.h"
#include "engine/core/EnumName.h"
#include "engine/ui/Interface.h"
#include "game/progression/AchievementPanel.h"
#include "game/progression/DailyTasks.h"
#include "play/MenuTest.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

using testing::Contains;

// The two spaces after the colon are part of the text on screen, so the match fails without them.
std::string Completed(std::string_view mode, int done, int of) {
    return fmt::format("Complete all Levels of {} Mode:  ({}/{})", mode, done, of);
}

class RewardsTest : public MenuTest {
protected:
    static int Cash() { return Preferences::GetInt("cash"); }

    // The stored values are added to the save that earlier launches in the test left. The date
    // stays in the options, so a plain Launch afterwards starts on the same one.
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
        // One second short of ten minutes, so the seven-minute prize is open and the ten-minute
        // one is not.
        Preferences::SetFloat("TimePlayedGamePlay", 10 * 60 - 1);
        player.Tap("TimedRewards");
        EXPECT_TRUE(player.Sees("7  min"));
        EXPECT_FALSE(player.CanTap("Claim10Minutes"));

        player.Tap("Claim2Minutes");
        // The paint becomes owned and also goes onto bus 3, the one chosen in the stored values;
        // bus 0 keeps its own.
        EXPECT_EQ(Preferences::GetInt("Paint7"), 1);
        EXPECT_EQ(Preferences::GetInt("BusPaint3"), 7);
        EXPECT_EQ(Preferences::GetInt("BusPaint0"), 0);
        TapThrough(player, {"Back", "TimedRewards"});
        EXPECT_TRUE(player.Sees("CLAIMED")) << "though the panel was closed in mid-celebration";

        const Vec2 claim = player.Find("Claim5Minutes")->point;
        // Both fingers are down before either is lifted, because the list is built before the loop
        // begins. The prize must still be paid only once, as the 1000 below shows.
        for (const int finger : {player.Press(claim), player.Press(claim)}) player.Lift(finger);
        player.Wait(0.1s);
        EXPECT_EQ(Cash(), 1000);
    });
    LaunchToMenu({}, [](Player& player) {
        Preferences::SetFloat("TimePlayedGamePlay", 30 * 60);
        player.Tap("TimedRewards");
        // The first two prizes were claimed in the launch before, and more time on the road must
        // not open them again.
        EXPECT_FALSE(player.CanTap("Claim2Minutes") || player.CanTap("Claim5Minutes"));
        for (const int minutes : {7, 10, 12, 15, 20, 30}) player.Tap(fmt::format("Claim{}Minutes", minutes));
        // The total includes the 1000 from the first launch, so these six claims add 13000 coins
        // besides the items below.
        EXPECT_EQ(Cash(), 14000);
        for (const char* item : {"Curtain7", "Tyre1", "Steering7", "Tyre3"})
            EXPECT_EQ(Preferences::GetInt(item), 1) << item;
    });
}

TEST_F(RewardsTest, DailyTasksStartAfreshWhenTheDayOfTheMonthChanges) {
    Launch([](Player& player) {
        // Eleven minutes are saved before the tasks are first opened, and they must still count
        // when the panel opens below.
        Preferences::SetFloat("TimePlayedToday", 11 * 60);
        player.RunFrame();
    });
    // Three plays show as 1/1, since the count stops at the goal. One created level of two and
    // eleven minutes of fifteen are not enough to claim.
    OpenTasksOn("2026-01-31T09:00:00", {{"PlayEasyMode", 3}, {"CreateTwoLevels", 1}}, [](Player& player) {
        EXPECT_TRUE(player.Sees("Play a level of easy mode: (1/1)"));
        EXPECT_TRUE(player.Sees("Play Game For Fifteen Minutes: (11/15)"));
        EXPECT_FALSE(player.CanTap("ClaimCreateTwoLevels") || player.CanTap("ClaimFifteenMinutesGameplay"));
        TapThrough(player, {"ClaimPlayEasyMode", "ClaimTenMinutesGameplay"});
        EXPECT_EQ(Cash(), 900);
    });
    // Only the day of the month is compared, so 31 March counts as the same day as 31 January:
    // claimed tasks stay claimed and the half-done one keeps its 1 of 2.
    for (const char* sameDayOfTheMonth : {"2026-01-31T23:00:00", "2026-03-31T09:00:00"}) {
        OpenTasksOn(sameDayOfTheMonth, {}, [](Player& player) {
            EXPECT_FALSE(player.CanTap("CLAIM"));
            EXPECT_TRUE(player.Sees("Play Game For Ten Minutes: (10/10)"));
            EXPECT_TRUE(player.Sees("Create Two User Creative Levels: (1/2)"));
        });
    }
    // The day number goes from 31 to 1, which clears both the claims and the counts but leaves the
    // coins already paid.
    OpenTasksOn("2026-04-01T00:05:00", {}, [](Player& player) {
        EXPECT_FALSE(player.CanTap("CLAIM") || player.Sees("CLAIMED"));
        EXPECT_TRUE(player.Sees("Play Game For Ten Minutes: (0/10)"));
        EXPECT_TRUE(player.Sees("Create Two User Creative Levels: (0/2)"));
        EXPECT_EQ(Cash(), 900);
    });
}

TEST_F(RewardsTest, WhatWasDoneTodayCountsThoughTheTasksAreFirstOpenedLater) {
    // Opening the panel is enough here: it ties the one created level to the 30th.
    OpenTasksOn("2026-01-30T09:00:00", {{"CreateTwoLevels", 1}}, [](Player&) {});
    options.now = *ParseDateTime("2026-01-30T23:59:00");
    LaunchToMenu({{"FirstTutorial", 1}}, [](Player& player) {
        // Two minutes from 23:59 take the game past midnight, so the level started next belongs to
        // the 31st.
        player.Wait(2min);
        TapThrough(player, {"Play", "Select", "easyMode", "Level1"});
        player.UntilScene("DayLevelsEasy");
    });
    OpenTasksOn("2026-01-31T09:00:00", {}, [](Player& player) {
        // The level played after midnight counts although the panel was not open at the time,
        // while the level created on the 30th has been dropped.
        EXPECT_TRUE(player.CanTap("ClaimPlayEasyMode"));
        EXPECT_TRUE(player.Sees("Create Two User Creative Levels: (0/2)"));
    });

    options.now = *ParseDateTime("2026-02-01T09:00:00");
    // A minute in the menu without opening the tasks must start the new day's count and end the
    // claim for yesterday's level.
    LaunchToMenu({}, [](Player& player) { player.Wait(1min); });
    OpenTasksOn("2026-02-01T10:00:00", {}, [](Player& player) {
        EXPECT_TRUE(player.Sees("Play Game For Ten Minutes: (1/10)"));
        EXPECT_FALSE(player.CanTap("ClaimPlayEasyMode"));
    });
}

TEST_F(RewardsTest, EveryRowReadsAsWrittenWithItsProgressAndOnceClaimed) {
    const int easy = LevelsOf(Modes::easy), hard = LevelsOf(Modes::hard);
    const int offroad = LevelsOf(Modes::offroad), traffic = LevelsOf(Modes::traffic);
    // The texts expected from the progress stored below. Daily counts stop at their goal, so 3
    // plays of hard mode read 1/1 and 12 minutes read 10/10. The hard mode achievement does not
    // stop, and shows one more level than there are. 25000 coins spent fill the first spending
    // goal and show in full in the second.
    const std::string progressTexts[]{
        "Play Game For Thirty Minutes: (12/30)",
        "Play Game For Fifteen Minutes: (12/15)",
        "Play Game For Ten Minutes: (10/10)",
        "Play a Daily Challenge: (1/1)",
        "Play a Level of Offroad mode: (0/1)",
        "Play a Level of Traffic mode: (1/1)",
        "Play a level of Hard mode: (1/1)",
        "Play a level of easy mode: (0/1)",
        "Create Two User Creative Levels: (2/2)",
        "Buy One Customization For Bus: (0/1)",
        "Play The Game For 1 Hour:  (30/60)",
        Completed("Easy", 12, easy),
        Completed("Hard", hard + 1, hard),
        Completed("Offroad", 3, offroad),
        Completed("Traffic", 0, traffic),
        "Create 20 Levels in User Creative Mode:  (20/+20)",
        "Buy All Buses:  (4/5)",
        "Spend 20 thousand coins:  (20000/20000)",
        "Spend 40 thousand coins:  (25000/40000)",
        "Buy Ten Items To Customize Your Buses:  (3/10)",
    };
    // Once claimed, a row shows its full goal whatever was counted before, and the row for 20
    // created levels loses its plus sign.
    const std::string claimedTexts[]{
        "Play Game For Thirty Minutes: (30/30)",
        "Play Game For Fifteen Minutes: (15/15)",
        "Play Game For Ten Minutes: (10/10)",
        "Play a Daily Challenge: (1/1)",
        "Play a Level of Offroad mode: (1/1)",
        "Play a Level of Traffic mode: (1/1)",
        "Play a level of Hard mode: (1/1)",
        "Play a level of easy mode: (1/1)",
        "Create Two User Creative Levels: (2/2)",
        "Buy One Customization For Bus: (1/1)",
        "Play The Game For 1 Hour:  (60/60)",
        Completed("Easy", easy, easy),
        Completed("Hard", hard, hard),
        Completed("Offroad", offroad, offroad),
        Completed("Traffic", traffic, traffic),
        "Create 20 Levels in User Creative Mode:  (20/20)",
        "Buy All Buses:  (5/5)",
        "Spend 20 thousand coins:  (20000/20000)",
        "Spend 40 thousand coins:  (40000/40000)",
        "Buy Ten Items To Customize Your Buses:  (10/10)",
    };
    /// The texts of both pages.
    const auto readRows = [](Player& player) {
        // The daily tasks must be showing when this is called, as the tab is tapped only after
        // their texts are taken.
        std::vector<std::string> texts = Interface::VisibleTexts();
        player.Tap("AchievementsTab");
        std::ranges::copy(Interface::VisibleTexts(), std::back_inserter(texts));
        return texts;
    };
    const Stored progress{{"PlayDailyChallenge", 1}, {"PlayTrafficMode", 1},   {"PlayHardMode", 3},
                          {"CreateTwoLevels", 5},    {"level0", 12},           {"level1", hard + 1},
                          {"offroadLevel", 3},       {"UserCreatedLevel", 25}, {"BusesBought", 4},
                          {"cashSpent", 25000},      {"CustomizationBuy", 3}};
    LaunchToMenu(progress, [&](Player& player) {
        // Times are kept in seconds: 12 minutes today for the daily rows and 30 minutes in all for
        // the one-hour goal.
        Preferences::SetFloat("TimePlayedToday", 12 * 60);
        Preferences::SetFloat("TimePlayed", 30 * 60);
        player.Tap("Achievements");
        player.Wait(0.2s);
        const std::vector<std::string> texts = readRows(player);
        for (const std::string& text : progressTexts) EXPECT_THAT(texts, Contains(text));
    });

    Stored claimed;
    // A value of -1 marks a row as claimed. The keys are the enum names themselves, so the ten
    // tasks and ten goals cover all the texts above.
    for (int task = 0; task < 10; ++task) claimed[std::string(EnumName(DailyTasks::DailyTask(task)))] = -1;
    for (int goal = 0; goal < 10; ++goal) claimed[std::string(EnumName(AchievementPanel::Achievements(goal)))] = -1;
    LaunchToMenu(claimed, [&](Player& player) {
        player.Tap("Achievements");
        player.Wait(0.2s);
        const std::vector<std::string> texts = readRows(player);
        for (const std::string& text : claimedTexts) EXPECT_THAT(texts, Contains(text));
        EXPECT_FALSE(player.CanTap("CLAIM"));
    });
}

TEST_F(RewardsTest, AClaimedTaskIsEarnedAgainByPlayingOnTheSameDay) {
    constexpr const char* today = "2026-01-31T09:00:00";
    OpenTasksOn(today, {{"PlayEasyMode", 1}}, [](Player& player) { player.Tap("ClaimPlayEasyMode"); });
    // Claimed is stored as -1, so the first play afterwards brings the count to 0 and only the
    // second makes the task claimable again.
    for (const char* afterwards : {"Play a level of easy mode: (0/1)", "Play a level of easy mode: (1/1)"}) {
        Launch([](Player& player) { StartLevel(player, Modes::easy, 1); });
        OpenTasksOn(today, {}, [afterwards](Player& player) {
            EXPECT_TRUE(player.Sees(afterwards)) << afterwards;
            // The button must be there exactly when the row reads 1/1.
            EXPECT_EQ(player.CanTap("ClaimPlayEasyMode"), std::string_view(afterwards).ends_with("(1/1)"));
        });
    }
}

TEST_F(RewardsTest, AchievementsPayOnceAndOutlastTheDay) {
    const int hard = LevelsOf(Modes::hard);
    // Hard mode is one level short and 25000 coins miss the second spending goal, so these two
    // rows must stay closed. The other rows claimed below have reached their goals.
    const Stored progress{
        {"level0", LevelsOf(Modes::easy)}, {"level1", hard - 1}, {"BusesBought", 5}, {"cashSpent", 25000}};
    OpenTasksOn("2026-01-31T09:00:00", progress, [hard](Player& player) {
        Preferences::SetFloat("TimePlayed", 61 * 60);
        player.Tap("AchievementsTab");
        for (const std::string& text :
             {std::string("Play The Game For 1 Hour:  (60/60)"), Completed("Hard", hard - 1, hard),
              std::string("Spend 20 thousand coins:  (20000/20000)"),
              std::string("Spend 40 thousand coins:  (25000/40000)")}) {
            EXPECT_TRUE(player.Sees(text)) << text;
        }
        TapThrough(player, {"ClaimOneHourGameplay", "ClaimEasyModeComplete", "ClaimBuyAllBuses",
                            "ClaimSpendTwentyThousandCoins"});
        // With the four claims made, nothing else on the page may be open, and the coins are their
        // sum.
        EXPECT_FALSE(player.CanTap("CLAIM"));
        EXPECT_EQ(Cash(), 25500);
    });
    // A day later the daily tasks would start afresh, but the achievements must still read as
    // claimed.
    OpenTasksOn("2026-02-01T09:00:00", {}, [](Player& player) {
        player.Tap("AchievementsTab");
        EXPECT_FALSE(player.CanTap("CLAIM"));
        EXPECT_TRUE(player.Sees("CLAIMED"));
    });
}

}  // namespace
}  // namespace kerbside
