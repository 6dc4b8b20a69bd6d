/*
 * Checks which taps in the menu bring up an interstitial, depending on the remote values set
 * before the launch. Each tap goes through TapBringsAd, which also closes the ad, so the next tap
 * finds the menu free.
 */
#include "play/AdPlayTest.h"

namespace kerbside {
namespace {

class MenuInterstitials : public AdPlayTest {
protected:
    /// Taps once an interstitial has had time to load, and says whether one came up. It is closed again.
    static bool TapBringsAd(Player& player, const std::string& control) {
        // Without this wait, a missing ad could just mean that none had loaded yet. A false result
        // takes the full 10 seconds after the tap.
        player.Wait(preloadTime);
        player.Tap(control);
        return player.WaitFor([&] { return player.CloseAd(); }, 10s);
    }
};

TEST_F(MenuInterstitials, FollowEveryFewBackClicksAndTheExitButNeverBothInARow) {
    SetRemoteValues(R"("BackClickAd": "2", "Exit_InterAd": "True")");
    // With a value of 2, the second Back (step 3) brings an ad, and the Exit right after it does
    // not. One more Back passes without an ad, so the next Exit (step 8) brings one, and the Back
    // that follows is spared.
    const std::pair<const char*, bool> taps[]{
        {"Play", false}, {"Select", false}, {"Back", false}, {"Back", true},    {"Exit", false}, {"QuitNo", false},
        {"Play", false}, {"Back", false},   {"Exit", true},  {"QuitNo", false}, {"Play", false}, {"Back", false},
    };
    LaunchToMenu({{"ShowOnBoarding", 1}}, [&](Player& player) {
        int step = 0;
        for (const auto& [control, bringsAd] : taps) EXPECT_EQ(TapBringsAd(player, control), bringsAd) << step++;
    });
}

TEST_F(MenuInterstitials, OfEitherKindCanFollowSelectAndComeBeforeALevel) {
    for (const char* kind : {"", "HF_"}) {
        // Doubled braces come out single, and {0} puts the prefix before both names, as in
        // "HF_InterAd_GarageButton".
        SetRemoteValues(fmt::format(
            R"("FlowInterAds": "{{\"{0}InterAd_GarageButton\": true, \"{0}InterAd_Gameplayloading\": true}}")", kind));
        // PlayEasyMode is set back to 0 in each round, so the count of 1 below holds for the
        // second round as well.
        LaunchToMenu({{"FirstTutorial", 1}, {"PlayEasyMode", 0}}, [kind](Player& player) {
            player.Tap("Play");
            EXPECT_TRUE(TapBringsAd(player, "Select")) << kind;
            TapThrough(player, {"easyMode"});
            EXPECT_TRUE(TapBringsAd(player, "Level1")) << kind;
            player.UntilScene("DayLevelsEasy");
            EXPECT_EQ(Preferences::GetInt("PlayEasyMode"), 1);
        });
    }
}

TEST_F(MenuInterstitials, SpareTheLevelOfAModeThatAVideoHasJustOpened) {
    SetRemoteValues(R"("FlowInterAds": "{\"InterAd_Gameplayloading\": true}")");
    LaunchToMenu({{"FirstTutorial", 1}}, [](Player& player) {
        TapThrough(player, {"Play", "Select", "userCreativeMode"});
        player.WatchVideo("UnlockModeVideo");
        EXPECT_FALSE(TapBringsAd(player, "userCreativeMode"));
        EXPECT_EQ(Scenes::ActiveName(), "UserCreative");
    });
}

}  // namespace
}  // namespace kerbside
