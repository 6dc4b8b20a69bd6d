/*
 * Plays one long career over five launches, each carrying on from what the last one saved. The
 * helpers build on each other: PlayMode picks a mode and its first level, WinUntilOpen wins five
 * levels, and Win drives each of them and checks that coins came in. Modes opened on one day are
 * played later, which proves that they did open.
 */
#include "engine/core/EnumName.h"
#include "game/garage/BusProperties.h"
#include "game/level/PlayerBus.h"
#include "play/BuiltLevelTest.h"
#include "play/LevelSteps.h"
#include "playtest/Autopilot.h"

namespace kerbside {
namespace {

using enum Modes;

/// Plays the game as it is installed: nothing is stored, switched off or skipped, and only fingers are used.
class Career : public BuiltLevelTest {
protected:
    /// So many levels of one mode open the next.
    static constexpr int levelsToUnlock = 5;
    static constexpr int boughtBus = 1, boughtTyres = 1;

    // Runs after the base fixture's constructor, so these settings have the last word. Removing a
    // file that does not exist is no error.
    Career() {
        isGreeted = true;
        std::filesystem::remove(folder.Path() / "remote-config.json");
    }

    /// Comes back a day later, and plays from the play panel.
    void NextDay(const std::function<void(Player&)>& play) {
        // A day builds on the progress and coins of the one before, so after a failure the later
        // days would only add misleading ones.
        if (HasFailure()) return;
        options.now += 25h;
        Launch([&](Player& player) {
            TapThrough(player, {"AgeContinue", "TryOnceContinue", "TasksContinue", "DecalContinue"});
            play(player);
        });
    }

    static int Coins() { return Preferences::GetInt("cash"); }

    /// A level leads back to the garage or to the modes.
    static void GoToPlayPanel(Player& player) {
        player.UntilScene("MainMenu");
        // The condition does the work: each try closes an advertisement or, if there was none,
        // taps Back, until Play can be tapped.
        player.WaitFor([&] {
            if (!player.CloseAd() && player.CanTap("Back")) player.Tap("Back");
            return player.CanTap("Play");
        });
    }

    static void ChooseMode(Player& player, Modes mode) {
        GoToPlayPanel(player);
        // The mode's name makes the control's, as in easyMode. The temporary string behind c_str()
        // lives until the call returns.
        TapThrough(player, {"Play", "Select", fmt::format("{}Mode", EnumName(mode)).c_str()});
    }

    /// Drives the level that is coming up to its end, and leaves the complete panel by that control.
    static void Win(Player& player, const std::string& wayOut) {
        Reach(player, "StartEngine");
        // Read before the drive, so that the reward counts whether it is paid at the finish or on
        // leaving the panel.
        const int coins = Coins();
        const DriveReport report = Autopilot(player).Drive();
        if (report.result != DriveReport::Result::complete) {
            Fail("{} {}: {}", EnumName(MainMenu::mode), CurrentMode().CurrentLevel(), EnumName(report.result));
        }
        CloseAdsUntil(player, wayOut);
        player.Tap(wayOut);
        player.Wait(2s);
        EXPECT_GT(Coins(), coins) << EnumName(MainMenu::mode);
    }

    /// From the first level on, until the mode `opened` has opened.
    static void WinUntilOpen(Player& player, Modes opened) {
        EXPECT_FALSE(InfoOf(opened).IsOpen()) << EnumName(opened);
        for (int level = 1; level <= levelsToUnlock; ++level) {
            // Levels 1 to 4 go on by Next, and the fifth goes home. The next level then comes up
            // without a visit to the level list, so a run has to start at level 1 with no
            // progress.
            Win(player, level < levelsToUnlock ? "Next" : "CompleteHome");
            EXPECT_EQ(CurrentMode().Progress(), level) << EnumName(MainMenu::mode);
        }
    }

    static void PlayMode(Player& player, Modes mode, Modes opened) {
        ChooseMode(player, mode);
        TapThrough(player, {"Level1"});
        WinUntilOpen(player, opened);
    }

    static void SignUpAndLearn(Player& player) {
        TapThrough(player, {"NameField"});
        player.Type("Ada");
        TapThrough(player, {"AgeContinue", "SpinnerClose", "RewardsContinue", "DecalContinue"});
        ChooseMode(player, easy);
        TapThrough(player, {"Level1", "StartTutorial"});
        Reach(player, "StartEngine");
        // Win does not fit here, as the tutorial ends in a panel of its own. Its drive adds no
        // progress: the first level won afterwards must bring the count to 1.
        ASSERT_EQ(Autopilot(player).Drive().result, DriveReport::Result::complete);
        TapThrough(player, {"TutorialNext"});
        player.UntilScene("DayLevelsEasy");
    }

    static void BuyABusAndTyres(Player& player) {
        GoToPlayPanel(player);
        const int coins = Coins();
        TapThrough(player, {"Play", "NextBus", "Buy", "Customize", "TyreTab", "Tyre1", "BuyItem", "Back", "Back"});
        // Bus and tyres cost 1800 together, which the ten levels won earlier that day must have
        // earned.
        EXPECT_EQ(coins - Coins(), 1500 + 300);
    }
};

TEST_F(Career, ANewPlayerEarnsABusAndEveryModeInFiveDays) {
    Launch([](Player& player) {
        SignUpAndLearn(player);
        WinUntilOpen(player, traffic);
        PlayMode(player, offroad, hard);
        BuyABusAndTyres(player);
    });
    NextDay([](Player& player) {
        PlayMode(player, traffic, userCreative);
        GoToPlayPanel(player);
        // A challenge win must not count towards any mode's levels, which the last day's check of
        // hard, traffic and offroad would show.
        TapThrough(player, {"DailyChallenge", "Day2"});
        Win(player, "Next");
    });
    NextDay([](Player& player) {
        ChooseMode(player, userCreative);
        TapThrough(player, {"Ends1", "Select", "Props1", "Select", "Weather2", "Select"});
        TapThrough(player, {"Road0", "Road1", "Road0", "Road2", "Create"});
        Win(player, "CompleteHome");
    });
    NextDay([](Player& player) {
        PlayMode(player, hard, randomMaps);
        ChooseMode(player, randomMaps);
        Win(player, "CompleteHome");
    });

    // The bus that is lent at every return goes back after one ride.
    NextDay([](Player& player) {
        ChooseMode(player, easy);
        // Open because five easy levels were won on the first day. This ride uses up the loan, so
        // Level7 must start with the player's own bus and tyres.
        TapThrough(player, {"Level6"});
        Win(player, "CompleteHome");
        ChooseMode(player, easy);
        TapThrough(player, {"Level7"});
        Reach(player, "StartEngine");
        EXPECT_EQ(MainMenu::busNum, boughtBus);
        EXPECT_TRUE(playerBus::Properties().tyres->Child(0).Child(boughtTyres).IsActive());
        EXPECT_EQ(Preferences::GetString("PlayerName"), "Ada");
        // Easy is left out, as Level6 has taken it past five.
        for (const Modes mode : {hard, traffic, offroad}) EXPECT_EQ(InfoOf(mode).Progress(), levelsToUnlock);
    });

    const std::vector<std::string> events = EventNames();
    EXPECT_THAT(events, testing::Contains("Game_Start_NewUser").Times(1));
    // Five launches: the first is a new player's, the other four are returns.
    EXPECT_THAT(events, testing::Contains("Game_Start_ReSession").Times(4));
}

}  // namespace
}  // namespace kerbside
