/*
 * Covers the daily challenges from both sides: the courses themselves and the panel that opens
 * them. An autopilot drives every course, and a separate test tries the timed gate. The panel
 * tests move the clock between or during launches and count the days that can be tapped, because
 * the calendar runs from a stored start date. Days are numbered from 1 on the buttons, but the
 * stored rewards and the badges count from 0.
 */
#include "content/templates/bus/Bus.h"
#include "engine/core/Calendar.h"
#include "engine/render/RenderSettings.h"
#include "game/garage/BusProperties.h"
#include "game/garage/Garage.h"
#include "game/level/Collide.h"
#include "game/level/PlayerBus.h"
#include "game/menu/DailyChallenge.h"
#include "game/scenery/TimedGate.h"
#include "play/MenuTest.h"
#include "playtest/Autopilot.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

using Result = DriveReport::Result;
using testing::Contains;

class DailyCourse : public PlayTest, public testing::WithParamInterface<int> {};

// Each level is its own test and picks the bus, tier and time of day from its number, so the mix
// is the same on every run.
TEST_P(DailyCourse, CanBeDrivenWithoutAScratch) {
    // Between them the courses try every bus and tier, by night and by day.
    const int level = GetParam();
    const bool isNight = level % 2 == 0;
    // Halving before taking the remainder keeps tier and daylight independent: levels 2 and 3
    // share a tier, one by night and one by day, and 4 and 5 share the next. With level % 3, the
    // pairs would no longer share one.
    options.tier = static_cast<PlayerOptions::Tier>(level / 2 % 3);
    Launch([&](Player& player) {
        // These are written before the level starts, which reads them. The bus must also be marked
        // as owned.
        Preferences::SetInt("Bus", level % BusCount());
        Preferences::SetInt(fmt::format("Bus{}", level % BusCount()), 1);
        Preferences::SetInt("TryOnceBus", Garage::noLoan);
        Preferences::SetInt("Daytime", !isNight);
        StartLevel(player, Modes::dailyChallenge, level);
        EXPECT_TRUE(player.Sees(fmt::format("LEVEL: {}", level)));
        EXPECT_EQ(RenderSettings::Get().sky->night > 0, isNight);
        EXPECT_EQ(playerBus::Properties().headLights->IsActive(), isNight);

        const DriveReport report = Autopilot(player).Drive(180s);
        EXPECT_EQ(report.result, Result::complete);
        EXPECT_EQ(report.hits, 0);
        // No coin may be left on the course, so the drive has to pass over all of them.
        EXPECT_FALSE(FindByTag("coins"));
        // Rewards count from 0: finishing level 1 stores DailyReward0.
        EXPECT_EQ(Preferences::GetInt(fmt::format("DailyReward{}", level - 1)), 1);
    });
}

// Range leaves out its upper end, so the + 1 is what brings in the last level.
INSTANTIATE_TEST_SUITE_P(Every, DailyCourse, testing::Range(1, PlayTest::LevelsOf(Modes::dailyChallenge) + 1),
                         testing::PrintToStringParamName());

using DailyObstacles = PlayTest;

TEST_F(DailyObstacles, AGateNeverShutsOnABusButAShutOneIsACrash) {
    Launch([](Player& player) {
        StartLevel(player, Modes::dailyChallenge, 2);
        const Ref<TimedGate> gate = FindComponent<TimedGate>();
        // The gate is shut when its first door is back at exactly x = 0 in the gate's own space.
        const auto isShut = [&] { return gate->doors.front()->LocalPosition().x == 0; };
        // Places the bus relative to the gate, wherever the course has put it: z = 0 is in the
        // gateway and z = -12 is 12 units in front of it.
        const auto putBus = [&](float z) { playerBus::Get().SetPosition(gate->Owner().PointToWorld({0, 0.1f, z})); };

        ASSERT_TRUE(player.WaitFor([&] { return gate->goSignal->IsActive(); }));
        putBus(0);
        // The wait is meant to run out. For 25 seconds the doors must not close on the waiting
        // bus, and canHit must stay true, since a crash clears it.
        EXPECT_FALSE(player.WaitFor([&] { return isShut() || !Collide::canHit; }, 25s));

        putBus(-12);
        // Waits for the next go signal before waiting for the doors, so the bus meets a gate that
        // has closed after it was moved away.
        ASSERT_TRUE(player.WaitFor([&] { return gate->goSignal->IsActive(); }));
        ASSERT_TRUE(player.WaitFor(isShut));
        player.Hold("Gas");
        EXPECT_TRUE(player.WaitFor([] { return !Collide::canHit; }, 4s));
    });
}

class DailyPanel : public MenuTest {
protected:
    void LaunchToPanel(Stored stored, const std::function<void(Player&)>& play) {
        // emplace keeps a value the test has stored itself and only fills in a missing one.
        stored.emplace("FirstTutorial", 1);
        LaunchToMenu(stored, [&](Player& player) {
            TapThrough(player, {"DailyChallenge"});
            play(player);
        });
    }

    // Counts the days whose button can be tapped. It doesn't check that they are the first ones,
    // only how many there are.
    static int OpenDays(const Player& player) {
        int open = 0;
        for (int day = 1; day <= LevelsOf(Modes::dailyChallenge); ++day)
            open += player.CanTap(fmt::format("Day{}", day));
        return open;
    }
};

TEST_F(DailyPanel, OpensWithTheCalendarOverRelaunches) {
    const int days = LevelsOf(Modes::dailyChallenge);
    // A day opens every 24 hours from the first launch, which itself opens day 1. After 49h 30min
    // two full days have passed, so 3 are open and 22h 30min remain until 72h. At 29h 30min before
    // the first launch, day 2 is still 53h 30min away. Once all days have been opened, setting the
    // clock back no longer closes them, as the last row shows.
    const struct {
        std::chrono::minutes sinceFirstLaunch;
        int open;
        const char* countdown;
    } launches[]{
        {0h, 1, "23 : 59 : "},
        {49h + 30min, 3, "22 : "},
        // The clock is set back to before the first launch, and then put right.
        {-30h + 30min, 1, "53 : "},
        {49h + 30min, 3, "22 : "},
        {(days - 1) * 24h + 5min, days, nullptr},
        {-30h, days, nullptr},
    };
    const DateTime first = options.now;
    for (const auto& launch : launches) {
        SCOPED_TRACE(launch.sinceFirstLaunch.count());
        // Each offset counts from the same first launch, not from the launch before it.
        options.now = first + launch.sinceFirstLaunch;
        LaunchToPanel({}, [&](Player& player) {
            EXPECT_EQ(OpenDays(player), launch.open);
            EXPECT_EQ(player.CanTap(fmt::format("UnlockDay{}", launch.open + 1)), launch.countdown != nullptr);
            // With all days open there must be no countdown at all, so the search is for the end
            // of its text, which any countdown would show.
            EXPECT_EQ(player.Sees(launch.countdown ? launch.countdown : "   MIN"), launch.countdown != nullptr);
        });
    }
}

TEST_F(DailyPanel, TheCountdownRunsOutAndOpensTheNextDay) {
    LaunchToPanel({}, [](Player& player) {
        player.Tap("Back");
        // Moves the start date so that the first day has 8 seconds left. The panel is closed
        // before and opened after, so that it reads the new date.
        Preferences::SetString("OldDate", EncodeDateTime(Time::LocalNow() - 24h + 8s));
        TapThrough(player, {"DailyChallenge"});
        player.UntilText("0 : 0 : 0   MIN");
        // The next day must not open while the countdown still shows zero, only in the second
        // after it.
        EXPECT_EQ(OpenDays(player), 1);
        player.Wait(1.1s);
        EXPECT_EQ(OpenDays(player), 2);
        player.Tap("Back");
        // The new countdown starts again from a full day, not from where the old one ended.
        EXPECT_TRUE(player.Sees("23 : 59 : "));
    });
}

TEST_F(DailyPanel, AnUnreadableStartDateStartsTheCalendarAfresh) {
    LaunchToMenu({}, [](Player& player) {
        Preferences::SetString("OldDate", "last Tuesday");
        TapThrough(player, {"DailyChallenge"});
        EXPECT_EQ(OpenDays(player), 1);
        // The unreadable text must have been replaced by a date that can be read, or the next
        // launch would start afresh again.
        EXPECT_TRUE(DecodeDateTime(Preferences::GetString("OldDate")));
    });
}

TEST_F(DailyPanel, EachWatchedVideoOpensOneMoreDayEvenIfTheClockWasSetBack) {
    LaunchToPanel({}, [](Player& player) {
        player.WatchVideo("UnlockDay2", false);
        EXPECT_EQ(OpenDays(player), 1);
    });
    // Sets the clock to three days before the first launch, so the calendar itself can't open any
    // day and each one must come from a video.
    options.now -= 72h;
    const int days = LevelsOf(Modes::dailyChallenge);
    LaunchToPanel({}, [days](Player& player) {
        for (int day = 2; day <= days; ++day) {
            player.WatchVideo(fmt::format("UnlockDay{}", day));
            // Stops at the first day that fails to open, as the later ones build on it.
            ASSERT_EQ(OpenDays(player), day);
        }
        EXPECT_EQ(Preferences::GetInt("DailyChallengesUnlocked"), 1);
    });
    // Day 1 is free, so there is one event fewer than there are days. The video broken off in the
    // first launch must not add one.
    EXPECT_THAT(EventNames(), Contains("daily_challenge_unlock_rewarded").Times(days - 1));
}

TEST_F(DailyPanel, AChallengeIsFreeUntilItIsWonAndThenRetriedForAVideo) {
    const auto hasBadge = [](int level) { return DailyChallenge::instance->Alerts.at(level)->IsActive(); };
    // All days are open here. The challenge is started but left before it is won, so the next
    // launch must still offer it for free.
    LaunchToPanel({{"DailyChallengesUnlocked", 1}}, [&](Player& player) {
        player.Tap("Day4");
        Reach(player, "StartEngine");
    });
    LaunchToPanel({}, [&](Player& player) {
        // Badges count from 0, so index 3 belongs to Day4, which has been opened, and index 2 to
        // Day3, which hasn't.
        EXPECT_FALSE(hasBadge(3));
        EXPECT_TRUE(hasBadge(2));
        player.Tap("Day4");
        Reach(player, "StartEngine");
        ASSERT_EQ(Autopilot(player).Drive().result, Result::complete);
        TapThrough(player, {"Next"});
        player.UntilScene("MainMenu");
    });
    LaunchToPanel({}, [](Player& player) {
        // After the win, the free button has given way to the one for a retry.
        EXPECT_FALSE(player.CanTap("Day4"));
        player.Tap("RetryDay4");
        EXPECT_FALSE(player.CanTap("RetryByCoins"));
        player.WatchVideo("RetryByVideo");
        Reach(player, "StartEngine");
        EXPECT_TRUE(player.Sees("LEVEL: 4"));
    });
    // Only the retry after the win is logged, not the two free starts.
    EXPECT_THAT(EventNames(), Contains("daily_challenge_penalty").Times(1));
}

TEST_F(DailyPanel, OfflineARetryCostsCoins) {
    // DailyReward1 marks day 2 as won. A retry costs 2000, so 1999 is one coin short: the first
    // tap must change nothing, and the coin added below makes the second one end at exactly 0.
    LaunchToPanel({{"DailyChallengesUnlocked", 1}, {"DailyReward1", 1}, {"cash", 1999}}, [](Player& player) {
        player.SetOnline(false);
        TapThrough(player, {"RetryDay2", "RetryByCoins"});
        EXPECT_FALSE(player.CanTap("RetryByVideo"));
        EXPECT_TRUE(player.Sees("not have enough coins"));
        EXPECT_EQ(Preferences::GetInt("cash"), 1999);

        MainMenu::instance->AddCash(1);
        player.Tap("RetryByCoins");
        Reach(player, "StartEngine");
        EXPECT_TRUE(player.Sees("LEVEL: 2"));
        EXPECT_EQ(Preferences::GetInt("cash"), 0);
    });
}

}  // namespace
}  // namespace kerbside
