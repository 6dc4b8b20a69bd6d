/*
 * Brings levels to their various ends, by crashing, completing, skipping, restarting or going
 * home, and checks the coins, lives, saved progress, buttons on offer and flow of time that
 * result. A test enters its level with StartLevel inside the callback of Launch, and reads
 * analytics once Launch has returned. Most completions are triggered through Complete or
 * LevelComplete, without the drive. Ads may cover a panel when it opens, so CloseAdsUntil clears
 * the way to a button before the test relies on it.
 */
#include "engine/core/EnumName.h"
#include "engine/physics/RigidBody.h"
#include "game/level/Collide.h"
#include "game/level/GameManager.h"
#include "game/level/GameplayVideoPanel.h"
#include "game/level/LevelManager.h"
#include "game/level/PanelManager.h"
#include "game/level/Parking.h"
#include "game/level/PlayerBus.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/menu/Modes.h"
#include "platform/Device.h"
#include "play/LevelSteps.h"
#include "play/PlayTest.h"
#include "playtest/Autopilot.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

using LevelEnds = PlayTest;

int Cash() {
    return Preferences::GetInt("cash");
}

// Counts the life icons that are switched on, so the tests compare what the player is shown and
// not an inner counter.
int LivesShown() {
    return std::ranges::count_if(UIManager::instance->Life, [](const Ref<Object>& icon) { return icon->IsActive(); });
}

/// Ends the level as the parking spot would, for tests of what comes after.
void Complete(Player& player) {
    UIManager::instance->HUDPanel->SetActive(false);
    GameManager::instance->LevelComplete();
    // Returns with the complete panel ready for use, so callers can check it or tap Next straight
    // away.
    CloseAdsUntil(player, "Next");
}

TEST_F(LevelEnds, FailsAHardLevelOnTheFifthCrashAndWinsItOnTheRetry) {
    Launch([](Player& player) {
        StartLevel(player, Modes::hard, 1);
        const int cash = Cash();
        EXPECT_EQ(CrashUntilFailed(player), 5);
        EXPECT_EQ(LivesShown(), 0);
        // The five crashes together cost 50 coins.
        EXPECT_EQ(Cash(), cash - 50);
        EXPECT_FALSE(player.CanTap("Retry")) << "the extra chance comes first";

        player.Tap("NoThanks");
        CloseAdsUntil(player, "Retry");
        // Time stands still once the extra chance is declined, and the failed attempt has not
        // counted as progress in hard mode, whose key is level1.
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(Preferences::GetInt("level1"), 0);

        TapForLevel(player, "Retry");
        // The retry has to undo the failure completely: all five lives, the sounds of the cars and
        // a level that can be driven to its end.
        EXPECT_EQ(LivesShown(), 5);
        EXPECT_TRUE(GameManager::instance->carSounds->IsActiveInTree());
        EXPECT_EQ(Autopilot(player).Drive().result, DriveReport::Result::complete);
        EXPECT_EQ(Preferences::GetInt("level1"), 1);
    });
    EXPECT_THAT(EventNames(), Contains("Fail_Restart_hard"));
}

TEST_F(LevelEnds, FailsATrafficLevelOnTheThirdCrash) {
    Launch([](Player& player) {
        StartLevel(player, Modes::traffic, 1);
        EXPECT_EQ(CrashUntilFailed(player), 3);
    });
}

TEST_F(LevelEnds, TheRemoteListOfNativeAdsIsReadByModeAndScreen) {
    // The value of FSN_Levels is itself JSON held in a string, hence the escaped quotes. Level 2
    // of hard mode is listed for pausing. For failing, only 1 and 3 are listed, and the 2 under
    // completing belongs to easy mode, so both of those flags stay false.
    SetRemoteConfig(R"({"FSN_Levels": "{\"Paused_HardMode\": [2], \"Failed_HardMode\": [1, 3],)"
                    R"( \"Complete_EasyMode\": [2]}"})");
    Launch([](Player& player) {
        StartLevel(player, Modes::hard, 2);
        const GameManager& game = *GameManager::instance;
        EXPECT_TRUE(game.CanShowFSNOnPause);
        EXPECT_FALSE(game.CanShowFSNOnFailed);
        EXPECT_FALSE(game.CanShowFSNOnComplete);
    });
}

TEST_F(LevelEnds, AReviveRestoresEveryLifeAndTheNextFailFreezesTheLevel) {
    Launch([](Player& player) {
        StartLevel(player, Modes::hard, 1);
        CrashUntilFailed(player);
        // The first fail leaves time running while the revive is on offer, unlike the second one
        // at the end of this test.
        EXPECT_EQ(Time::Scale(), 1);

        // Called directly, so the test needs no reward video.
        PanelManager::instance->revivePanel->Get<GameplayVideoPanel>()->Revive();
        EXPECT_EQ(LivesShown(), 5);
        EXPECT_FALSE(Collide::canHit) << "a moment's grace to get clear";
        // A kinematic body would not answer to forces, so the revived bus could not be driven.
        EXPECT_FALSE(playerBus::Body().IsKinematic());

        // Lets the grace time pass before crashing again. The full five crashes are then needed,
        // which shows that the revive restored real lives and not just their icons.
        player.Wait(1s);
        EXPECT_EQ(CrashUntilFailed(player), 5);
        CloseAdsUntil(player, "NoThanks");
        EXPECT_EQ(Time::Scale(), 0);
    });
}

TEST_F(LevelEnds, HitsInEasyModeCostCoinsButNoLivesAndSomeThingsAreFreeToHit) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        // A balance may go below zero.
        Preferences::SetInt("cash", 0);
        const int cash = Cash();
        // None of these tags may count as a hit. The vibration count shows it here, and the
        // balance checked further down would also reveal a fine.
        for (const char* tag : {"ground", "Ignore", "Traffic"}) DriveIntoWall(player, tag);
        EXPECT_EQ(Device::Get().vibrations, 0);

        DriveIntoWall(player);
        EXPECT_TRUE(UIManager::instance->red->IsActive());
        // Drops whatever Collide scheduled at the first hit, so that none of it can run between
        // the two hits.
        playerBus::Get().Get<Collide>()->CancelScheduled();
        DriveIntoWall(player);
        player.Wait(4s);
        // Two hits, one fine: the balance goes from 0 to -10, and the screen must show the
        // negative number too.
        EXPECT_EQ(Cash(), cash - 10) << "the second hit came within the grace time";
        EXPECT_TRUE(player.Sees(std::to_string(cash - 10)));

        Complete(player);
        // The full bonus of 50 is paid in spite of the hit, because easy mode takes no lives.
        EXPECT_TRUE(player.Sees("LIVES LEFT BONUS : 50"));
    });
}

TEST_F(LevelEnds, PaysForTheLevelAndTheLivesLeftOnceAndAgainWhenDoubled) {
    Launch([](Player& player) {
        StartLevel(player, Modes::hard, 3);
        // Progress of 7 makes level 3 a replay.
        Preferences::SetInt("level1", 7);
        Crash(player);
        // Read after the crash, so that its fine stays out of the sums below.
        const int cash = Cash();
        Complete(player);
        // A second completion of the same level must neither pay nor count again, which the cash
        // and SessionCounter confirm.
        GameManager::instance->LevelComplete();

        // Level 3 pays 50 x 3 = 150. One crash leaves four of five lives at 10 each, so 40 more,
        // and 190 in total.
        const std::string texts[]{"LEVEL 3 REWARD : 50 x 3 : 150", "LIVES LEFT BONUS : 40", "TOTAL : 190",
                                  fmt::format("7/{}", LevelsOf(Modes::hard))};
        for (const std::string& text : texts) {
            EXPECT_TRUE(player.Sees(text)) << text;
        }
        EXPECT_EQ(Cash(), cash + 190);
        EXPECT_EQ(Preferences::GetInt("level1"), 7) << "a replay never lowers progress";
        EXPECT_EQ(Preferences::GetInt("SessionCounter"), 1);
        EXPECT_EQ(Time::Scale(), 0);

        // Doubling pays the same 190 once more, 380 in all, and the button then goes away so that
        // it cannot be repeated.
        PanelManager::instance->DoubleReward();
        EXPECT_TRUE(player.Sees("TOTAL: 380"));
        EXPECT_EQ(Cash(), cash + 380);
        EXPECT_FALSE(player.CanTap("DoubleReward"));
    });
}

TEST_F(LevelEnds, TheCompletionEventCarriesTheHitsOfTheModeAndTheSpeedPreset) {
    struct Case {
        Modes mode;
        int level;
        int speedPreset;
        std::string event, hitCount, speedGear;
    };
    // Presets count from zero, so 1 is reported as 2X and 2 as 3X.
    const Case cases[]{
        {Modes::easy, 7, 1, "level_complete_easy_7", "hitCount_3", "Speed_Gear_2X"},
        {Modes::hard, 2, 2, "level_complete_hard_2", "hitCount_1", "Speed_Gear_3X"},
    };
    for (const Case& test : cases) {
        Launch([&](Player& player) {
            Preferences::SetInt("PlayerSpeed", test.speedPreset);
            StartLevel(player, test.mode, test.level);
            UIManager& ui = *UIManager::instance;
            // Only the counter of the mode being played is reported.
            ui.HitCounterForEasyMode = test.mode == Modes::easy ? 3 : 4;
            // The two counters differ in each case, so reading the wrong one shows: easy mode
            // would report 2 instead of 3, hard mode 4 instead of 1.
            ui.HitCounter = test.mode == Modes::easy ? 2 : 1;
            Complete(player);
        });
        const auto events = Records("analytics.jsonl");
        const auto sent =
            std::ranges::find_if(events, [&](const Table& event) { return event["name"].Text() == test.event; });
        // Has to stop the test here, as the lines below dereference the iterator.
        ASSERT_NE(sent, events.end()) << test.event;
        EXPECT_EQ((*sent)["params"]["hitCount"].Text(), test.hitCount);
        EXPECT_EQ((*sent)["params"]["Speed_Gear"].Text(), test.speedGear);
    }
}

TEST_F(LevelEnds, DecliningAnOfferOfDoubledCoinsPaysNothingMoreAndLetsTimeRun) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        Complete(player);
        // Taken after the level has paid, so any further payment would show as a difference.
        const int cash = Cash();
        // Builds an offer by hand below the complete panel. Its Later button starts hidden, so
        // that SetLaterBtnOn has something to switch on.
        auto& offer = PanelManager::instance->CompletePanel->AddChild("Offer").Add<GameplayVideoPanel>();
        offer.LaterBtnComplete = offer.Owner().AddChild("Later");
        offer.LaterBtnComplete->SetActive(false);
        offer.SetLaterBtnOn();
        EXPECT_TRUE(offer.LaterBtnComplete->IsActive());

        offer.TurnSelfOffDoubleReward();
        CloseAdsUntil(player, "Next");
        EXPECT_FALSE(offer.Owner().IsActive());
        // Completing the level had stopped time; declining may take up to a second to set it going
        // again.
        EXPECT_TRUE(player.WaitFor([] { return Time::Scale() == 1; }, 1s));
        EXPECT_EQ(Cash(), cash);
    });
}

TEST_F(LevelEnds, ParkingIgnoresTheBackKeyAndCanBeSkipped) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        // Putting the bus on the parking spot starts the cutscene without a drive.
        playerBus::Get().SetWorldPose(FindByTag("parkingSpot")->WorldPose());
        player.UntilControl("SkipCutscene");
        EXPECT_FALSE(LevelManager::instance->parkingLocation->Child(0).IsActive());
        // During play this key opens the pause panel, which must not happen while the bus is being
        // parked.
        player.Back();
        EXPECT_FALSE(player.Sees("PAUSED"));

        player.Tap("SkipCutscene");
        EXPECT_TRUE(PanelManager::instance->CompletePanel->IsActive());
        EXPECT_EQ(Preferences::GetInt("level0"), 1);
    });
}

TEST_F(LevelEnds, AsksForAReviewAtTheThirdLevelOfALaunchButOnlyOnce) {
    // Builds the callback for one launch. The inner lambda captures by copy, because it runs after
    // the outer one has returned and its parameter is gone.
    const auto playThreeLevels = [](bool expectsReview) {
        return [=](Player& player) {
            StartLevel(player, Modes::easy, 1);
            for (int level = 1; level <= 3; ++level) {
                EXPECT_TRUE(player.Sees(fmt::format("LEVEL: {}", level)));
                GameManager::instance->LevelComplete();
                const bool isReviewLevel = expectsReview && level == 3;
                EXPECT_EQ(GameManager::instance->isAdShiftedToNextButton, isReviewLevel);
                // Works both ways: at the review level the prompt must appear within three
                // seconds, and at the others the whole wait must pass without it.
                EXPECT_EQ(player.WaitFor([&] { return player.Sees("Enjoying"); }, 3s), isReviewLevel);
                CloseAdsUntil(player, "Next");
                TapForLevel(player, "Next");
            }
            EXPECT_TRUE(player.Sees("LEVEL: 4"));
        };
    };
    // The second launch plays the same three levels, but the prompt was already shown in the
    // first, so it is expected at none of them.
    Launch(playThreeLevels(true));
    Launch(playThreeLevels(false));
}

TEST_F(LevelEnds, NextAfterTheLastLevelOpensTheModes) {
    Launch([](Player& player) {
        // Levels are numbered from one, so the number of levels is also the last level.
        StartLevel(player, Modes::easy, InfoOf(Modes::easy).Levels());
        player.Tap("Pause");
        CloseAdsUntil(player, "Resume");
        EXPECT_FALSE(player.CanTap("PauseSkip")) << "there is no level to skip to";
        player.Tap("Resume");

        Complete(player);
        player.Tap("Next");
        EXPECT_TRUE(MainMenu::isModeSelectionPanel);
        player.UntilScene("MainMenu");
    });
}

TEST_F(LevelEnds, NoSkipIsOfferedForALevelAlreadyWonOrTheLastOfAMode) {
    struct Case {
        Modes mode;
        int level, progress;
        bool isFail, offersSkip;
    };
    const int lastTraffic = LevelsOf(Modes::traffic);
    // A skip is offered when the level is the next one to win and another follows it. Hard level 3
    // qualifies with progress 2 but not with 3, when it is already won. The last traffic level is
    // refused even with progress one below it, which singles out the rule about the end of a mode.
    const Case cases[]{
        {Modes::hard, 3, 2, true, true},
        {Modes::hard, 3, 3, true, false},
        {Modes::traffic, lastTraffic, lastTraffic - 1, true, false},
        {Modes::traffic, 12, 11, true, true},
        {Modes::easy, 5, 5, false, false},
        {Modes::easy, 5, 4, false, true},
    };
    for (const Case& test : cases) {
        Launch([&](Player& player) {
            StartLevel(player, test.mode, test.level);
            // Stored once the level has started, so that CurrentMode is the mode of this case.
            Preferences::SetInt(CurrentMode().progressKey, test.progress);
            const std::string skip = test.isFail ? "FailSkip" : "PauseSkip";
            if (test.isFail) {
                GameManager::instance->LevelFail();
                // A fail shows the extra chance first; the panel with Retry and the skip comes
                // after it is declined.
                CloseAdsUntil(player, "NoThanks");
                player.Tap("NoThanks");
            } else {
                player.Tap("Pause");
            }
            CloseAdsUntil(player, test.isFail ? "Retry" : "Resume");
            EXPECT_EQ(player.CanTap(skip), test.offersSkip)
                << EnumName(test.mode) << " " << test.level << " after " << test.progress;
        });
    }
}

TEST_F(LevelEnds, PauseFreezesTheBusAndRestartPutsItBackAtTheStart) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        const Vec3 start = LevelManager::instance->spawnLocation->Position();
        player.Hold("Gas");
        player.Wait(3s);
        player.Back();
        player.Release("Gas");
        CloseAdsUntil(player, "Resume");
        const Vec3 paused = playerBus::Get().Position();
        player.Wait(1s);
        // Compared exactly, without a tolerance, since a frozen bus may not drift at all.
        EXPECT_EQ(playerBus::Get().Position(), paused);
        EXPECT_TRUE(player.CanTap("PauseSkip"));

        player.Back();
        player.Wait(0.5s);
        // The gas was released during the pause, so getting more than 1 farther from the start
        // within half a second shows that the bus kept its speed.
        EXPECT_GT(glm::distance(playerBus::Get().Position(), start), glm::distance(paused, start) + 1);

        player.Tap("Pause");
        CloseAdsUntil(player, "Restart");
        TapForLevel(player, "Restart");
        EXPECT_EQ(Time::Scale(), 1);
        const Vec3 offset = playerBus::Get().Position() - start;
        // Only x and z are compared; the height of the bus above the spawn point is left out.
        EXPECT_LT(glm::length(Vec2(offset.x, offset.z)), 0.5f);
    });
    EXPECT_THAT(EventNames(), IsSupersetOf({"pause_btn", "Pause_easy", "Pause_Resume_easy"}));
}

TEST_F(LevelEnds, ARestartThatHasBegunTakesNoOtherChoice) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        const Ref<GameManager> attempt = GameManager::instance;
        player.Tap("Pause");
        CloseAdsUntil(player, "Restart");
        player.Tap("Restart");
        EXPECT_FALSE(player.CanTap("PauseHome")) << "it would take the player's bus away from the new attempt";
        // Back toggles the pause, so two presses would resume and pause again if the panel still
        // listened. Neither may stop the restart.
        player.Back();
        player.Back();
        // The reference turns false when the old GameManager is destroyed, which proves that the
        // level was really replaced.
        EXPECT_TRUE(player.WaitFor([&] { return !attempt; }, 2s));
    });
}

TEST_F(LevelEnds, TheTimePlayedInLevelsStopsGrowingOnlyOnceItHasReachedTenHours) {
    // Ten hours are 36000 seconds. One second below that, the time of the attempt is still added
    // in full, even though it passes the limit; at the limit nothing is added.
    const std::pair<float, bool> cases[]{{35999, true}, {36000, false}};
    for (const auto& [counted, grows] : cases) {
        Launch([&](Player& player) {
            StartLevel(player, Modes::easy, 1);
            Preferences::SetFloat("TimePlayedGamePlay", counted);
            player.Wait(10s);
            player.Tap("Pause");
            CloseAdsUntil(player, "Restart");
            // The restart ends the attempt, and its time is in the preference by the time the next
            // one runs.
            TapForLevel(player, "Restart");
            const float played = Preferences::GetFloat("TimePlayedGamePlay") - counted;
            EXPECT_EQ(played > 10, grows) << counted;
            EXPECT_EQ(played == 0, !grows) << counted;
        });
    }
}

TEST_F(LevelEnds, GoingHomeEndsATrialRideAndCountsTheTimePlayed) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        // Sets up a loan of the current bus with the owned bus 3 to go back to. It is stored after
        // the launch, because a loan found at launch is ended there.
        Preferences::SetInt("TryOnceBus", MainMenu::busNum);
        Preferences::SetInt("PreviousBus", 3);
        Preferences::SetInt("Bus3", 1);
        player.Wait(10s);
        // Leaving in the middle of a respawn must do no harm.
        player.Tap("Respawn");
        player.Tap("Pause");
        CloseAdsUntil(player, "PauseHome");
        player.Wait(30s);
        player.Tap("PauseHome");
        player.UntilScene("MainMenu");

        EXPECT_EQ(Preferences::GetInt("Bus"), 3);
        EXPECT_EQ(Preferences::GetInt("TryOnceBus"), -1);
        // Ten seconds of waiting plus the steps around it come to about 14. Counting the 30
        // seconds of pause would give more than 40.
        EXPECT_NEAR(Preferences::GetFloat("TimePlayedGamePlay"), 14, 2) << "the pause does not count";
    });
    EXPECT_THAT(EventNames(), Contains("Pause_Home_easy"));
}

}  // namespace
}  // namespace kerbside
