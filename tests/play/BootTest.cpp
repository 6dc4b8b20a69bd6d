/*
 * Launches the game afresh in each test and checks its start, from the splash to the menu scene.
 * ExpectMenuRequestedAt holds the timing checks that the offline and missing-ad tests share.
 * Stored values and loading behaviour are checked from the menu on, where LaunchToMenu hands over.
 * Options and remote values are set before the launch that they are meant for.
 */
#include "engine/ui/Slider.h"
#include "game/menu/LoadingScreenAnim.h"
#include "play/MenuTest.h"

namespace kerbside {
namespace {

using testing::Contains;

class Boot : public MenuTest {
protected:
    /// From the request to the new scene.
    static constexpr float loaderSeconds = 0.55f;

    void ExpectMenuRequestedAt(float seconds, bool behindLoadingScreen) {
        Launch([&](Player& player) {
            player.Wait(3.9s);
            EXPECT_TRUE(AdsManager::Instance()->SplashScreen->IsActive());
            player.Wait(0.3s);
            EXPECT_FALSE(AdsManager::Instance()->SplashScreen->IsActive());
            EXPECT_EQ(AdsManager::Instance()->IsLoadingScreenShown(), behindLoadingScreen);
            player.UntilScene("MainMenu");
            // The clock is read once the scene is there, so the loader's time is added to the
            // request's. Offline that is 4 + 0.55, and 4.30 to 4.80 passes.
            EXPECT_NEAR(Time::Now(), seconds + loaderSeconds, 0.25f);
            EXPECT_FALSE(AdsManager::Instance()->IsLoadingScreenShown());
        });
    }
};

TEST_F(Boot, OfflineTheMenuFollowsTheSplashAtOnce) {
    options.game.platform.offline = true;
    ExpectMenuRequestedAt(4, false);
}

TEST_F(Boot, GivesMissingAdsThreeSecondsAndAMissingAppOpenAdEight) {
    SetRemoteValues(R"("AppOpen": "False", "isLargeBannerLoad": "False", "isNativeOverlayLoad": "False")");
    ExpectMenuRequestedAt(13.5f, true);
    SetRemoteValues(R"("AppOpen": "True", "isAppOpenLoad": "False")");
    // Five seconds later than the run above, the difference between a wait of eight and one of
    // three.
    ExpectMenuRequestedAt(18.5f, true);
}

TEST_F(Boot, GoesOnWithoutRemoteValuesAfterEightPolls) {
    SetRemoteConfig("not a document");
    Launch([](Player& player) {
        player.UntilScene("MainMenu");
        EXPECT_THAT(Time::Now() - loaderSeconds, testing::AllOf(testing::Gt(18.4f), testing::Lt(21.8f)));
    });
}

TEST_F(Boot, KeepsTheSettingsCountsPlayTimeAndTellsNewPlayersFromReturningOnes) {
    LaunchToMenu({{"music", 0}, {"SessionCounter", 5}}, [](Player& player) {
        EXPECT_EQ(Preferences::GetInt("music"), 0);
        EXPECT_EQ(Preferences::GetInt("sound"), 1);
        EXPECT_EQ(Preferences::GetInt("SessionCounter"), 0);
        Preferences::SetFloat("TimePlayed", 35990);
        Preferences::SetFloat("TimePlayedToday", 3600);
        player.Tap("Play");
        player.WaitFor([] { return Time::Now() >= 30; });
    });
    EXPECT_THAT(EventNames(), Contains("Game_Start_NewUser").Times(1));
    LaunchToMenu({}, [](Player&) {
        // 35990 and the launch's 30 seconds make 36020. The seconds before the value was written
        // count too, as the clock runs from the launch.
        EXPECT_NEAR(Preferences::GetFloat("TimePlayed"), 36020, 0.1f);
        EXPECT_EQ(Preferences::GetFloat("TimePlayedToday"), 3600);
    });
    EXPECT_THAT(EventNames(), Contains("Game_Start_ReSession").Times(1));
}

TEST_F(Boot, ALoadFinishesWhateverBecomesOfItsCallerAndDropsRequestsMadeMeanwhile) {
    LaunchToMenu({}, [](Player& player) {
        // A copy of the reference, since MainMenu::instance may name the new menu later. It turns
        // false once the first menu is destroyed, which proves that the scene was really loaded
        // again.
        const Ref<MainMenu> firstMenu = MainMenu::instance;
        AdsManager::Instance()->LoadScenee("MainMenu");
        firstMenu->Yes();
        firstMenu->Owner().SetActive(false);
        player.Wait(3s);
        EXPECT_FALSE(firstMenu);
        ASSERT_EQ(Scenes::ActiveName(), "MainMenu");

        TapThrough(player, {"Exit", "QuitYes"});
        EXPECT_TRUE(player.WaitFor([&] { return player.HasQuit(); }, 1s));
    });
}

TEST_F(Boot, TheLoadingBarEasesAndNeverFills) {
    LaunchToMenu({}, [](Player& player) {
        AdsManager::Instance()->LoadingScreenEnable();
        const Slider& bar = *AdsManager::Instance()->LoadingScreen->Get<LoadingScreenAnim>()->ImageFill;
        EXPECT_EQ(bar.Value(), 0);
        player.Wait(1.25s);
        EXPECT_NEAR(bar.Value(), 0.5f, 0.01f);
        player.Wait(10s);
        // Ten more seconds would be plenty to fill the bar at its earlier pace, so a limit holds
        // it at 0.89.
        EXPECT_FLOAT_EQ(bar.Value(), 0.89f);
    });
}

}  // namespace
}  // namespace kerbside
