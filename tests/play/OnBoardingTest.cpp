/*
 * Leads new and returning players through the panels shown before the menu, and checks their
 * order, their countdown, the ads beside them and the bus that is lent. Remote settings are
 * written before a launch and choose the panels. Inside the launch the player answers, waits or
 * goes back. The panels shown are then read from the logged events, which pile up in the folder
 * over several launches unless the log is removed.
 */
#include <fmt/ranges.h>

#include "engine/ui/InputField.h"
#include "game/menu/AgePanel.h"
#include "game/menu/Panels.h"
#include "play/MenuTest.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

// Starts each test as a player whose greetings are still to come, with a remote configuration that
// sets nothing.
class OnBoardingTest : public MenuTest {
protected:
    OnBoardingTest() {
        // Without this, Launch would mark the splash as passed and the notification question as
        // answered.
        isGreeted = true;
        SetRemoteConfig("{}");
    }

    // Writes the switches as a JSON document inside a JSON string, hence the escaped quotes. In
    // the format string doubled braces stand for single ones, so one step gives
    // {\"NewUser_AgePanel\": true} as the inner text. The further values follow directly after
    // that string and must therefore begin with a comma.
    void SwitchOnOnly(const Names& steps, std::string_view moreValues = {}) const {
        Names members;
        for (const std::string& step : steps) members.push_back(fmt::format(R"(\"{}\": true)", step));
        SetRemoteConfig(fmt::format(R"({{"OnboadingPanels": "{{{}}}"{}}})", fmt::join(members, ", "), moreValues));
    }

    // Stores the marks of a player who has been here before. It is called inside a launch, before
    // the panels are reached.
    static void Return() {
        Preferences::SetInt("ShowOnBoarding", 1);
        Preferences::SetInt("Bus0", 1);
    }

    /// The events of the panels shown, in order.
    Names Steps() const {
        Names steps = EventNames();
        // Keeps the names with one of the two endings, such as "DecalPanel_NewUser", and drops
        // "NativeAd_Onboarding". Names that begin with Game_Start go whatever their ending.
        std::erase_if(steps, [](const std::string& name) {
            return name.starts_with("Game_Start") || !(name.ends_with("_NewUser") || name.ends_with("_ReSession"));
        });
        return steps;
    }
};

TEST_F(OnBoardingTest, ANewPlayerIsLedToThePlayButtonAndIsKnownByNameNextTime) {
    Launch([](Player& player) {
        TapThrough(player, {"NameField"});
        player.Type("Ada");
        player.Tap("AgeField");
        player.Type("36");
        // Longer than the countdown: once both fields are filled in, the panel must stay open and
        // ask for the button instead.
        player.Wait(15s);
        EXPECT_TRUE(player.Sees("After Name and Age Insert, Press Continue Button."));
        TapThrough(player, {"AgeContinue", "SpinnerClose"});
        Reach(player, "RewardsContinue");
        EXPECT_TRUE(player.CanTap("Exit") && !player.CanTap("Back")) << "the menu's way out is left as it was";
        TapThrough(player, {"RewardsContinue", "DecalContinue"});

        TapThrough(player, {"TimedRewards", "Back"});
        player.Tap("Play");
        EXPECT_EQ(Preferences::GetInt("PlayerAge"), 36);
    });
    EXPECT_THAT(Steps(),
                ElementsAre("AgePanel_NewUser", "FreeSpinPanel_NewUser", "TimeReward_NewUser", "DecalPanel_NewUser"));
    // The second launch uses the same folder, so the name and age must come from what the first
    // one stored.
    Launch([](Player& player) {
        Reach(player, "AgeContinue");
        EXPECT_TRUE(player.Sees("Ada") && player.Sees("36"));
    });
    EXPECT_EQ(Steps().back(), "AgePanel_ReSession");
}

TEST_F(OnBoardingTest, TheCountdownStartsAtElevenAndOnlyAWholeNumberIsTakenForAnAge) {
    Launch([](Player& player) {
        Reach(player, "AgeContinue");
        EXPECT_FALSE(player.Sees("12 Seconds"));
        player.Wait(1.1s);
        EXPECT_TRUE(player.Sees("Panel auto close after 11 Seconds"));

        const AgePanel& panel = *FindComponent<AgePanel>();
        // The order of the rows matters. The third stores -4, and each later text is refused, so
        // -4 has to remain. Blanks around a number and a single plus are accepted, but not blanks
        // within it, a second sign or a number too large for an int.
        const std::pair<const char*, int> cases[]{{" 12\t", 12}, {"+13", 13}, {"-4", -4},
                                                  {"12a", -4},   {"1 2", -4}, {"+-5", -4},
                                                  {"+", -4},     {"", -4},    {"99999999999", -4}};
        for (const auto& [text, stored] : cases) {
            // The answers are stored by a direct call, which leaves the panel open for the next
            // text.
            panel.Age->SetValue(text);
            panel.StoreAnswers();
            EXPECT_EQ(Preferences::GetInt("PlayerAge"), stored) << '"' << text << '"';
        }
    });
}

TEST_F(OnBoardingTest, AReturningPlayerIsLentABusUntilTheNextLaunch) {
    Launch([](Player& player) {
        Return();
        // Together with Bus0 from Return, these leave bus 3 as the only one that can be lent.
        for (const char* owned : {"Bus1", "Bus2", "Bus4", "Bus5"}) Preferences::SetInt(owned, 1);
        Preferences::SetInt("Bus", 2);
        Preferences::SetInt("TryOnceBus", -1);
        Reach(player, "AgeContinue");
        player.UntilText("Panel auto close after 1 Seconds");
        // At one second left the age panel is still up. Just over a second later it has closed by
        // itself and the offer of a bus has taken its place.
        EXPECT_FALSE(player.CanTap("TryOnceContinue"));
        player.Wait(1.1s);
        player.Tap("TryOnceContinue");
        TapThrough(player, {"TasksContinue", "DecalContinue", "Achievements", "Back"});
        player.Tap("Play");
        EXPECT_EQ(MainMenu::busNum, 3);
        EXPECT_TRUE(player.CanTap("Select"));
    });
    EXPECT_THAT(Steps(), ElementsAre("AgePanel_ReSession", "NewBusPanel_ReSession", "AchievementPanel_ReSession",
                                     "DecalPanel_ReSession"));
    Launch([](Player& player) {
        Reach(player, "AgeContinue");
        // The loan has run out, so the player's own choice of bus 2 is back.
        EXPECT_EQ(MainMenu::busNum, 2);
        // Bus 3 is now owned as well, before the panel that would lend it is due, so that panel
        // has to be passed over.
        Preferences::SetInt("Bus3", 1);
        player.Tap("AgeContinue");
        EXPECT_TRUE(player.CanTap("TasksContinue")) << "there is no bus left to lend";
    });
}

TEST_F(OnBoardingTest, OnlyTheStepsThatAreOnShowAndTheBackKeyLeavesEach) {
    // A switch counts only for its own kind of player: ReSession_AgePanel shows a new player
    // nothing. The returning players come last because the marks that Return stores stay in the
    // folder.
    const struct {
        bool isReturning;
        Names switches, events;
    } cases[]{
        {false, {}, {}},
        {false,
         {"NewUser_SpinPanel", "NewUser_DecalPanel", "ReSession_AgePanel"},
         {"FreeSpinPanel_NewUser", "DecalPanel_NewUser"}},
        {false, {"NewUser_AgePanel", "NewUser_TimeRewardPanel"}, {"AgePanel_NewUser", "TimeReward_NewUser"}},
        {true, {"ReSession_DecalPanel", "NewUser_AgePanel"}, {}},
        {true, {"ReSession_BusPanel", "ReSession_DecalPanel"}, {"NewBusPanel_ReSession", "DecalPanel_ReSession"}},
        {true, {"ReSession_AcheivementPanel"}, {"AchievementPanel_ReSession"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.switches));
        // Each row compares the whole list of steps, so the events of the row before must go.
        std::filesystem::remove(folder.Path() / "analytics.jsonl");
        SwitchOnOnly(test.switches);
        Launch([&](Player& player) {
            if (test.isReturning) Return();
            player.WaitFor([&] { return !player.CloseAd() && MainMenu::instance; });
            // There is one press of the back key for each expected panel. With a panel too few,
            // Play could be tapped too early; with one too many, it would still be covered after
            // the loop.
            for (std::size_t step = 0; step < test.events.size(); ++step) {
                player.Wait(0.2s);
                EXPECT_FALSE(player.CanTap("Play"));
                player.Back();
            }
            player.Wait(0.2s);
            EXPECT_TRUE(player.CanTap("Play") && player.CanTap("Exit"));
        });
        EXPECT_EQ(Steps(), test.events);
    }
}

TEST_F(OnBoardingTest, AnInterstitialFollowsTwoPanelsButNotOne) {
    for (const Names& steps : {Names{"NewUser_AgePanel"}, Names{"NewUser_AgePanel", "NewUser_DecalPanel"}}) {
        SwitchOnOnly(steps, R"(, "FlowInterAds": "{\"InterAd_OnBording_NewUser\": true}")");
        Launch([&](Player& player) {
            Reach(player, "AgeContinue");
            // Gives an ad time to load, yet stays within the panel's countdown.
            player.Wait(8s);
            player.Tap("AgeContinue");
            if (steps.size() > 1) player.Tap("DecalContinue");
            // Both outcomes are checked: after a single panel the full ten seconds must pass
            // without an ad to close.
            EXPECT_EQ(player.WaitFor([&] { return player.CanTap("CloseAd"); }, 10s), steps.size() > 1);
        });
    }
}

TEST_F(OnBoardingTest, TheRemoteSettingChoosesTheAdBesideThePanels) {
    const std::pair<int, const char*> cases[]{{0, ""}, {1, "LargeBanners_Onboarding"}, {2, "NativeAd_Onboarding"}};
    for (const auto& test : cases) {
        std::filesystem::remove(folder.Path() / "analytics.jsonl");
        SwitchOnOnly({"NewUser_AgePanel", "NewUser_SpinPanel"},
                     fmt::format(R"(, "Banners_Onboarding": "{}")", test.first));
        Launch([](Player& player) {
            Reach(player, "AgeContinue");
            player.Wait(8s);
            TapThrough(player, {"AgeContinue", "SpinnerClose"});
            const auto bridge = AdsManager::Instance();
            // Neither kind of ad may stay on the screen once the last panel is closed.
            EXPECT_FALSE(bridge->NativePanel->IsActive() ||
                         bridge->IsBannerShowing(AdsManager::BannerType::LargeBannerType));
        });
        Names shown = EventNames();
        std::erase_if(shown, [](const std::string& name) { return !name.ends_with("_Onboarding"); });
        // Only the last event counts, as the first panel may come before the chosen kind of ad has
        // loaded.
        EXPECT_EQ(shown.empty() ? "" : shown.back(), test.second) << "by the second panel both kinds have loaded";
    }
}

TEST_F(OnBoardingTest, ANativeAdLeftUpFillsTheSpinPanelsSlotButNotTheAgePanels) {
    SwitchOnOnly({"NewUser_AgePanel", "NewUser_SpinPanel"}, R"(, "Banners_Onboarding": "2")");
    // The network delivers no ads here, so the native panel can only be up because the test shows
    // it.
    folder.Write("settings.json", R"({"ads": {"noFill": true}})");
    Launch([](Player& player) {
        // The native panel has to be shown in the short time after the ads manager exists and
        // before the menu does.
        ASSERT_TRUE(player.WaitFor([] { return AdsManager::Instance() && !MainMenu::instance; }));
        SetShowing(AdsManager::Instance()->NativePanel, true);
        TapThrough(player, {"AgeContinue"});
        Reach(player, "SpinnerClose");
    });
    Names shown = EventNames();
    std::erase_if(shown, [](const std::string& name) {
        return !name.ends_with("_Onboarding") && !name.ends_with("Panel_NewUser");
    });
    // The ad's event stands after the age panel's and before the spin panel's, so it belongs to
    // the spin panel.
    EXPECT_THAT(shown, ElementsAre("AgePanel_NewUser", "NativeAd_Onboarding", "FreeSpinPanel_NewUser"));
}

TEST_F(OnBoardingTest, TheScriptedPlayerStartsALevelPastItWithTheStoredBus) {
    Launch([](Player& player) {
        Return();
        StartLevel(player, Modes::easy, 1);
        // Bus 0 is the stored one; the panels passed on the way must not have put a lent bus in
        // its place.
        EXPECT_EQ(MainMenu::busNum, 0);
        EXPECT_FALSE(player.CanTap("DismissPrompt"));
    });
}

}  // namespace
}  // namespace kerbside
