/*
 * Works the developer panels through their own buttons and reads the results from the panel, the
 * logged events or the analytics state. Most tests start the game directly in a panel's scene with
 * Open, which clears the prompt and gives the ads time to load. The ad helpers build button names
 * from a row's name and an action such as Load, Show or Hide, so those names have to keep their
 * pattern. The last test flies through the street viewer instead and leaves it for the game.
 */
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "game/menu/Modes.h"
#include "play/AdPlayTest.h"
#include "services/analytics/AdRevenueAnalytics.h"

namespace kerbside {
namespace {

class DeveloperPanels : public AdPlayTest {
protected:
    void Open(std::string scene, const std::function<void(Player&)>& play) {
        // The first scene is an option of the launch, so it has to be set before Launch.
        options.game.firstScene = std::move(scene);
        Launch([&](Player& player) {
            player.UntilControl("DismissPrompt");
            player.Tap("DismissPrompt");
            // Ads shown by the script need this time to load after the prompt is gone.
            player.Wait(preloadTime);
            play(player);
        });
    }

    /// Loads and shows the row's full-screen ad, closes it, and looks for the line in the panel's log.
    static void ExpectShowLogs(Player& player, const std::string& row, const std::string& line) {
        // The log is read only after the ad was closed and another second has passed, because the
        // expected lines include those written on closing or rewarding.
        player.Tap(row + "Load");
        player.Wait(1s);
        player.Tap(row + "Show");
        player.UntilControl("CloseAd");
        player.Tap("CloseAd");
        player.Wait(1s);
        EXPECT_TRUE(player.Sees(line)) << line;
    }

    // Checks both ends: the ad is there a second after the first button and gone right after the
    // second. Without the second check, a banner left behind could make the next row pass.
    static void ExpectAdBetween(Player& player, const std::string& show, const std::string& hide) {
        player.Tap(show);
        player.Wait(1s);
        EXPECT_TRUE(player.Sees("Test Ad")) << show;
        player.Tap(hide);
        EXPECT_FALSE(player.Sees("Test Ad")) << hide;
    }

    // Sets the value directly, without tapping or typing. The field must exist in the open scene.
    static void Fill(const char* field, const char* text) { FindByName(field)->Get<InputField>()->SetValue(text); }
};

TEST_F(DeveloperPanels, TheFirstNetworksPanelShowsEveryFormat) {
    Open("AdsPanel", [](Player& player) {
        for (const std::string row : {"Small", "Large", "Adaptive", "Smart", "CustomBanner"}) {
            ExpectAdBetween(player, row + "Show", row + "Hide");
        }
        // With no custom banner loaded by this row, the panel must give the reason. The frame
        // still comes up and has to go with its own button.
        TapThrough(player, {"FramedKindChoice", "Smart", "FramedShow"});
        player.UntilText("No SmartBannerType Shown.\nReason: No CustomBanner Calls");
        EXPECT_TRUE(FindByName("BannerFrame"));
        player.Tap("FramedHide");
        EXPECT_FALSE(FindByName("BannerFrame"));
        ExpectAdBetween(player, "OverlayShow", "ClearAds");
        TapThrough(player, {"WidthChoice", "_70_Percent"});
        player.UntilText("Change Native Ad Width : _70_Percent");

        ExpectShowLogs(player, "Interstitial", "Interstitial Complted");
        ExpectShowLogs(player, "Static", "Interstitial Static Complted");
        ExpectShowLogs(player, "Rewarded", "We Got Reward");
        ExpectShowLogs(player, "AppOpen", "AppOpen Close Successfully");
        // Taken offline last, since the formats above need the network.
        player.SetOnline(false);
        player.Tap("RewardedInterstitialShow");
        player.UntilText("No Reward Available");
    });
}

TEST_F(DeveloperPanels, TheSecondNetworksPanelShowsEveryFormat) {
    Open("SecondNetworkPanel", [](Player& player) {
        for (const std::string row : {"Banner", "Rectangle"}) ExpectAdBetween(player, row + "Show", row + "Hide");
        ExpectShowLogs(player, "Interstitial", "Action Trigger From Calling Interstitial.");
        ExpectShowLogs(player, "Rewarded", "Action Trigger From Calling Rewarded.");
        // Shown twice, as the ad has to load again after it was closed.
        for (int show = 0; show < 2; ++show) ExpectShowLogs(player, "AppOpen", "AppOpen Hidden");
    });
}

TEST_F(DeveloperPanels, TheRevenuePanelRecordsWhatIsTypedAndAsksOnlyTheChosenNetwork) {
    Open("AdRevenuePanel", [](Player& player) {
        // The typed name is matched without regard to its capital letter, and text that is no
        // screen name falls back to Achievement.
        for (const auto& [typed, screen] : {std::pair("pause", ScreenName::Pause), {"?", ScreenName::Achievement}}) {
            Fill("ScreenField", typed);
            player.Tap("Interstitial");
            EXPECT_EQ(AdRevenueAnalytics::GetScreenName(AdType::Interstitial), screen);
        }
        // Starts from text that is no number. One step up and two down must leave 0 in the field,
        // neither the letter nor a number below zero.
        Fill("LevelField", "x");
        TapThrough(player, {"StepLevelUp", "StepLevelDown", "StepLevelDown", "RewardedIDs"});
        EXPECT_EQ(FindByName("LevelField")->Get<InputField>()->Value(), "0");
        EXPECT_TRUE(
            player.Sees("Rewarded\n" + AdsManager_AdmobMediation::Instance()->adUnits[AdType::Rewarded].IDs[0]));

        ExpectAdBetween(player, "LargeBannerShow", "LargeBannerHide");
        // With no network chosen, the show button must bring up nothing, even though the same
        // panel has just shown a banner.
        TapThrough(player, {"NetworkChoice", "None", "SmallBannerShow"});
        player.Wait(1s);
        EXPECT_FALSE(player.Sees("Test Ad"));
    });
}

TEST_F(DeveloperPanels, TheRemotePanelReadsKeysWithEachTag) {
    // Both values are sent as strings, so the panel has to convert them: "False" to a switch, and
    // "7" to an integer and a decimal. The key typed below isn't in the set, which makes HasValue
    // false.
    SetRemoteConfig(R"({"BackClickAd": "7", "Bus_Repair": "False"})");
    Open("RemoteConfigPanel", [](Player& player) {
        Fill("HasValueField", "Missing");
        TapThrough(player, {"SwitchRead", "IntegerRead", "DecimalRead", "HasValueRead"});
        EXPECT_TRUE(player.Sees("Successfully Fetched.\nBoolean :False\nInteger :7\nFloat :7\nHasValue :False"));
    });
}

TEST_F(DeveloperPanels, TheAnalyticsPanelSendsOneEventOfEachForm) {
    Open("AnalyticsPanel", [](Player& player) {
        TapThrough(player, {"NameOnlyLevel2", "ParameterLevel1", "DictionaryLevel3"});
    });
    // The button's level becomes part of the event name only in the first form: OnlyLevel_2.
    EXPECT_THAT(EventNames(), testing::IsSupersetOf({"OnlyLevel_2", "LevelWithParam", "LevelDictionary"}));
}

TEST_F(DeveloperPanels, TheStreetViewerFliesOverOneLevelAfterAnotherAndLeadsToTheGame) {
    // This test launches by itself, because Open would wait for a prompt before running the
    // script.
    options.game.firstScene = "StreetViewer";
    Launch([](Player& player) {
        player.UntilText("EASY 1");
        const Object& camera = *FindByName("FreeCamera");
        const Pose start = camera.WorldPose();
        Input::Get().SetKey(Key::W, true);
        player.Wait(1s);
        // The key stays down until it is released here, and the camera would otherwise fly on
        // through the checks below.
        Input::Get().SetKey(Key::W, false);
        // One second of W must carry the camera about 30 units straight ahead of where it started,
        // give or take one unit.
        EXPECT_LT(glm::distance(camera.Position(), start * Vec3(0, 0, 30)), 1);

        const int finger = player.Press({600, 400});
        // A frame between press, move and lift lets the game see the drag as movement. Without it,
        // the steps would fall together.
        player.RunFrame();
        player.Move(finger, {700, 400});
        player.RunFrame();
        player.Lift(finger);
        // Dragging 100 pixels to the right must turn the view right: the new forward direction
        // then has a positive share of the old right-hand one, where no turn would give 0.
        EXPECT_GT(glm::dot(camera.Forward(), start.rotation * axis::right), 0.1f);

        player.Tap("PreviousStreet");
        // Back from the first easy level to the last hard one.
        player.UntilText(fmt::format("HARD {}", LevelsOf(Modes::hard)));
        player.Tap("StartGame");
        player.UntilScene("MainMenu");
    });
}

}  // namespace
}  // namespace kerbside
