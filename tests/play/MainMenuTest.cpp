/*
 * Plays through the main menu and checks what a player can reach, what the back key does, what
 * survives a relaunch and whether controls keep clear of banners. Each test goes through
 * LaunchToMenu, which stores preferences and hands over once "Play" can be reached. Several tests
 * launch more than once, because preferences written in one launch are read back in the next, so
 * the order of their launches matters.
 */
#include <set>

#include "content/templates/bus/Bus.h"
#include "engine/audio/Audio.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiRect.h"
#include "game/menu/Settings.h"
#include "game/sound/AudioManager.h"
#include "play/MenuTest.h"

namespace kerbside {
namespace {

using Menu = MenuTest;

TEST_F(Menu, ANewPlayerStartsWithTheFirstItemsAndALaterLaunchKeepsWhatWasChanged) {
    const Stored firstStart{
        {"TryOnceBus", -1},  {"Bus", 0},     {"Bus0", 1},      {"level0", 0},   {"offroadLevel", 0},
        {"NewBus", 0},       {"Paint0", 1},  {"Steering0", 1}, {"Tyre0", 1},    {"Horn0", 1},
        {"Curtain0", 1},     {"Ends3", 1},   {"Props3", 1},    {"Weather3", 1}, {"MusicUnlock0", 1},
        {"MusicUnlock1", 1}, {"SongNum", 0},
    };
    const Stored changed{{"BusPaint2", 3}, {"level0", 7}, {"SongNum", 1}, {"Ends3", 0}};
    LaunchToMenu({}, [&](Player&) {
        // The fallback of -99 is none of the expected values, so a key that was never written
        // fails here instead of passing as 0 or -1.
        for (const auto& [key, value] : firstStart) EXPECT_EQ(Preferences::GetInt(key, -99), value) << key;
        for (int bus = 0; bus < BusCount(); ++bus) {
            EXPECT_EQ(Preferences::GetInt(fmt::format("BusPaint{}", bus), -99), BusRecords()[bus].paint) << bus;
        }
        for (const char* never : {"Ends4", "Paint1", "level1", "trafficLevel"}) EXPECT_FALSE(Preferences::Has(never));
        EXPECT_TRUE(Preferences::Has("OldDate"));
    });
    // LaunchToMenu stores these values when the game is already running, so it takes the third
    // launch to show that starting up does not put the first values back.
    LaunchToMenu(changed, [](Player&) {});
    LaunchToMenu({}, [&](Player&) {
        for (const auto& [key, value] : changed) EXPECT_EQ(Preferences::GetInt(key, -99), value) << key;
    });
}

TEST_F(Menu, TheBackKeyClosesOnePanelAtATimeAndThenAsksToQuit) {
    LaunchToMenu({}, [](Player& player) {
        const auto expectBackLeadsTo = [&](const char* control) {
            player.Back();
            EXPECT_TRUE(player.CanTap(control)) << control;
        };
        TapThrough(player, {"Play", "Select", "hardMode"});
        expectBackLeadsTo("easyMode");
        player.SetOnline(false);
        TapThrough(player, {"easyMode", "Level1"});
        // Each entry is what one more press must uncover. The presses go from what "Level1" opened
        // back to the levels, the modes, the bus selection and the main panel, then bring up the
        // quit prompt, and the last one closes that prompt again.
        for (const char* control : {"Level1", "easyMode", "Select", "Play", "QuitYes", "Play"})
            expectBackLeadsTo(control);
        player.Tap("Settings");
        EXPECT_FALSE(player.CanTap("Play"));
        expectBackLeadsTo("Play");
        EXPECT_TRUE(player.CanTap("Exit"));
        EXPECT_FALSE(player.CanTap("Back"));
    });
}

TEST_F(Menu, EveryWayIntoAPanelOpensItAndTheBackKeyRetracesTheSteps) {
    // Each control is on the panel that the one before it opens.
    const std::vector<const char*> walks[]{
        {"Store", "Gift"},
        {"Spinner", "Spin"},
        {"TimedRewards", "MoreCoins", "Gift"},
        {"Achievements", "MoreCoins", "Gift"},
        {"DailyChallenge", "MoreCoins", "Gift"},
        {"Social", "FeedbackLink", "SendFeedback"},
        {"Settings", "Feedback", "SendFeedback"},
        {"Play", "Customize", "MoreCoins", "Gift"},
        {"Play", "Select", "MoreCoins", "Gift"},
    };
    // Collects the names of the controls that can be reached at this moment, as a fingerprint of
    // the open panel. Controls outside MenuCanvas are left out, so they cannot make two visits to
    // the same panel differ.
    const auto reachable = [] {
        std::set<std::string> names;
        for (const ControlReach& control : Interface::Controls()) {
            const bool isMenus = control.object->IsBelow(*FindByName("MenuCanvas"));
            if (isMenus && control.status == ControlReach::Status::Reachable) names.insert(control.name);
        }
        return names;
    };
    // Back clicks can bring up an interstitial after the number given here. The walks press Back
    // 18 times in all, so 99 keeps ads out of the comparison.
    SetRemoteValues(R"("BackClickAd": "99")");
    LaunchToMenu({{"ShowOnBoarding", 1}}, [&](Player& player) {
        for (const auto& walk : walks) {
            std::vector<std::set<std::string>> screens;
            // The last control of a walk is only looked for and not tapped. For "Play",
            // "Customize", "MoreCoins", "Gift" three screens are stored, each taken before its
            // tap.
            for (std::size_t step = 0; step + 1 < walk.size(); ++step) {
                screens.push_back(reachable());
                player.Tap(walk[step]);
                EXPECT_TRUE(player.CanTap(walk[step + 1])) << walk[step];
            }
            for (; !screens.empty(); screens.pop_back()) {
                player.Back();
                // The last stored screen is the one before the latest tap: with three stored, the
                // first Back undoes walk[2], "MoreCoins", and must bring back exactly the names
                // seen before it.
                EXPECT_EQ(reachable(), screens.back()) << "back from " << walk[screens.size() - 1];
            }
        }
    });
}

TEST_F(Menu, TheTutorialIsOfferedOnceAndTheBackKeyCannotStrandTheBus) {
    LaunchToMenu({}, [](Player& player) {
        TapThrough(player, {"Play", "Select", "easyMode", "Level1"});
        player.Back();
        player.Tap("SkipTutorial");
        // By now the level is on its way, and this press must neither reopen the modes panel nor
        // stop the scene from loading.
        player.Back();
        EXPECT_FALSE(MainMenu::instance->modesPanel->IsActive());
        player.UntilScene("DayLevelsEasy");
    });
    LaunchToMenu({}, [](Player& player) {
        TapThrough(player, {"Play", "Select", "easyMode", "Level1"});
        player.UntilScene("DayLevelsEasy");
        // One count for each of the two launches that went into the level. This launch got there
        // without tapping "SkipTutorial".
        EXPECT_EQ(Preferences::GetInt("PlayEasyMode"), 2);
    });
}

TEST_F(Menu, SettingsTakeEffectAtOnceAndLast) {
    LaunchToMenu({}, [](Player& player) {
        TapThrough(player, {"Settings", "Music"});
        // Music stops only the loop, while Sound pauses the whole listener, so the two are checked
        // apart.
        EXPECT_FALSE(AudioManager::Instance()->loopSource->IsPlaying());
        EXPECT_FALSE(Audio::IsListenerPaused());
        player.Tap("Sound");
        EXPECT_TRUE(Audio::IsListenerPaused());
        TapThrough(player, {"Sound", "ArrowSteering", "ArrowSteering", "RightHand"});
        EXPECT_FALSE(Audio::IsListenerPaused());
    });
    LaunchToMenu({}, [](Player& player) {
        EXPECT_FALSE(AudioManager::Instance()->loopSource->IsPlaying());
        EXPECT_FALSE(Settings::isLeft);
        // The fallback is 1, so a missing key cannot pass for the stored 0.
        EXPECT_EQ(Preferences::GetInt("isSteering", 1), 0);
        TapThrough(player, {"Settings", "Music"});
        EXPECT_TRUE(AudioManager::Instance()->loopSource->IsPlaying());
    });
}

TEST_F(Menu, FoldedButtonsStayFoldedAfterARelaunch) {
    LaunchToMenu({}, [](Player& player) { player.Tap("FoldPrizes"); });
    LaunchToMenu({}, [](Player& player) {
        player.RunFrame();
        EXPECT_FALSE(player.CanTap("Store"));
        player.Tap("UnfoldPrizes");
        EXPECT_TRUE(player.CanTap("Store"));
    });
}

TEST_F(Menu, AnUnreadableSwitchDocumentIsLoggedAndSparesTheOther) {
    // The outer document is well formed, and each member holds a further document as a string.
    // Only the inner one of "OnboadingPanels" is broken, so the flag in the other must still
    // arrive.
    SetRemoteConfig(R"({"OnboadingPanels": "{broken", "FlowInterAds": "{\"InterAd_GarageButton\": true}"})");
    LaunchToMenu({}, [](Player&) {
        EXPECT_TRUE(MainMenu::instance->FlowInterAd_Object.InterAd_GarageButton);
        EXPECT_FALSE(MainMenu::instance->OnbordingPanel_Object.NewUser_AgePanel);
        EXPECT_THAT(Log::Errors(), testing::ElementsAre(testing::HasSubstr("OnboadingPanels")));
        Log::Clear();
    });
}

// Expects every menu control, reachable or not, to stay clear of the rectangle a banner takes up
// at the top of the screen.
void ExpectRoomForBanner(bool isLarge) {
    const Vec2 screen = Screen::Size();
    // Banner sizes are given for 160 dpi and grow with the density: at 320 dpi the small one is
    // 640 x 100 pixels.
    const Vec2 size = (isLarge ? Vec2(300, 250) : Vec2(320, 50)) * (Screen::Dpi() / 160);
    // The large banner sits in the right corner and the small one is centred. On a screen 1280
    // wide, a small banner of 640 has its right edge at (1280 + 640) / 2 = 960 and so covers 320
    // to 960.
    const Vec2 topRight(isLarge ? screen.x : (screen.x + size.x) / 2, screen.y);
    for (const ControlReach& control : Interface::Controls()) {
        if (!control.object->IsBelow(*FindByName("MenuCanvas"))) continue;
        EXPECT_FALSE(control.object->Get<UiRect>()->ScreenRect().Overlaps({topRight - size, topRight}))
            << control.name << " at " << screen.x << " x " << screen.y;
    }
}

TEST_F(Menu, NoControlLiesUnderABannerOnAnyScreenShape) {
    // Pairs each control to tap with whether the screen it leads to has the large banner. The tour
    // ends on the panel where it began, so it can be repeated for the next screen size within one
    // launch.
    const std::pair<const char*, bool> tour[]{
        {"Settings", true},
        {"Back", false},
        {"Exit", true},
        {"QuitNo", false},
        {"Play", false},
        {"Select", false},
        {"easyMode", false},
        {"Back", false},
        {"Back", false},
        {"Back", false},
        {"TimedRewards", false},
        {"Back", false},
        {"Achievements", false},
        {"Back", false},
        {"Social", false},
        {"FeedbackLink", false},
        {"FeedbackFormClose", false},
        {"SocialPanelClose", false},
    };
    SetRemoteValues(R"("BackClickAd": "99")");
    LaunchToMenu({}, [&](Player& player) {
        for (const Vec2 size : {Vec2(1280, 720), Vec2(1600, 720), Vec2(1024, 768)}) {
            Screen::Resize(size);
            for (const auto& [control, hasLargeBanner] : tour) {
                player.Tap(control);
                ExpectRoomForBanner(hasLargeBanner);
            }
        }
    });
}

}  // namespace
}  // namespace kerbside
