/*
 * Plays the menu and the levels among their ads and checks what each ad leaves behind: the time
 * scale, the banners, the saved coins and unlocks, and the logged events. Remote values and
 * settings are written before the launch that is to run with them. Within a launch a test taps its
 * way to an ad, closes or watches it, and mostly ends with ExpectGameIsFree, whose last argument
 * is the time scale expected there: 0 on a frozen screen, 1 in the menu or while driving.
 */
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/PanelManager.h"
#include "game/level/WinPanel.h"
#include "game/shell/Ads.h"
#include "play/AdPlayTest.h"
#include "play/LevelSteps.h"
#include "services/banner_holder/BannerHolder.h"

namespace kerbside {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

using AdsInTheMenu = AdPlayTest;

TEST_F(AdsInTheMenu, TheBootShowsItsAppOpenAdOnlyWhileTheRemoteSwitchIsOn) {
    for (const bool isOn : {true, false}) {
        SetRemoteValues(fmt::format(R"("AppOpen": "{}")", isOn));
        Launch([&](Player& player) {
            // The condition also acts: it taps away a prompt that stands in the way, at each look,
            // until either an ad can be closed or the menu exists.
            player.WaitFor([&] {
                if (player.CanTap("DismissPrompt")) player.Tap("DismissPrompt");
                return player.CanTap("CloseAd") || MainMenu::instance;
            });
            ASSERT_EQ(player.Sees("App open"), isOn);
            // This leaves the lambda, not the test. With the switch off there is no ad to close
            // and nothing more to check.
            if (!isOn) return;
            // The ad is left open for 20 s to show that the boot does not move on to the next
            // scene behind it.
            player.Wait(20s);
            EXPECT_EQ(Scenes::ActiveName(), "Splash");
            player.Tap("CloseAd");
            player.Wait(2s);
            ExpectGameIsFree(player, "Play", 1);
        });
    }
}

TEST_F(AdsInTheMenu, TheLoadingScreensBannerStaysUpWhileTheBootWaitsForItsAd) {
    SetRemoteValues(R"("AppOpen": "True", "isAppOpenLoad": "False")");
    Launch([](Player& player) {
        // The remote values are read at 10.5 s, and the app-open ad that never loads is given 8 s more.
        player.Wait(10s);
        // Sixteen steps of half a second look at 10.5 s, 11 s and so on up to 18 s, which is still
        // within the wait that ends at 18.5 s.
        for (int step = 0; step < 16; ++step) {
            player.Wait(0.5s);
            ASSERT_EQ(Scenes::ActiveName(), "Splash");
            EXPECT_TRUE(player.Sees("Test Ad")) << "at " << 10.5 + step * 0.5 << " s";
        }
    });
}

TEST_F(AdsInTheMenu, VideosUnlockABusAndAModeButNotWhenLeftEarly) {
    LaunchToMenu({}, [](Player& player) {
        TapThrough(player, {"Play", "NextBus"});
        // Passing false leaves the video early. The key must then be missing altogether, not
        // merely hold 0.
        player.WatchVideo("BusVideo", false);
        EXPECT_FALSE(Preferences::Has("Bus1"));
        player.WatchVideo("BusVideo");
        EXPECT_EQ(Preferences::GetInt("Bus1"), 1);

        TapThrough(player, {"Select", "trafficMode"});
        player.WatchVideo("UnlockModeVideo", false);
        EXPECT_FALSE(InfoOf(Modes::traffic).IsOpen());
        player.WatchVideo("UnlockModeVideo");
        TapThrough(player, {"trafficMode"});
        ExpectGameIsFree(player, "Level1", 1);
    });
    // Other events may be logged as well, so the check asks that these be among them, in any
    // order.
    EXPECT_THAT(EventNames(), IsSupersetOf({"bus2video", "unlock_traffic_mode"}));
}

TEST_F(AdsInTheMenu, AVideoRemovesTheSmallBannerForTheRestOfTheRun) {
    LaunchToMenu({}, [](Player& player) {
        player.Wait(preloadTime);
        // The banner's backdrop and its cross are brought up by hand, as the cross is the way to
        // the offer tested here.
        BannerHolder::Instance->ShowBlackBg(AdSize::Banner(), AdPosition::Top, true);
        BannerHolder::Instance->SetCrossButtonState(BannerHolder::CrossButtonState::Visible,
                                                    BannerHolder::CrossButtonSide::LeftRight);
        player.RunFrame();
        player.Tap("AdCross");
        BannerHolder::Instance->HideBlackBg();
        player.WatchVideo("RemoveBanner");
        // Small and large banner carry the same label, so the screen tells which one is meant:
        // none in the menu, the large one in the settings, and again none after going back.
        EXPECT_FALSE(player.Sees("Test Ad"));
        player.Tap("Settings");
        player.Wait(1s);
        EXPECT_TRUE(player.Sees("Test Ad")) << "the large banner stays";
        player.Back();
        player.Wait(1s);
        EXPECT_FALSE(player.Sees("Test Ad"));
        ExpectGameIsFree(player, "Play", 1);
    });
    EXPECT_THAT(EventNames(), IsSupersetOf({"SmallBannerBGCrossBtnClick", "SmallB_RewardedAdClick",
                                            "SmallB_RewardedAdShow", "SmallB_RewardedAdComplete"}));
}

TEST_F(AdsInTheMenu, WithoutAVideoTheOfferSaysSoWithTheLargeBannerOutOfTheWay) {
    // The remote switches turn off both rewarded formats, and the second network has nothing to
    // fill in with, so no video can be had.
    SetRemoteValues(R"("isRewardedLoad": "False", "isRewardedInterstitialLoad": "False")");
    folder.Write("settings.json", R"({"secondNetwork": {"noFill": true}})");
    LaunchToMenu({}, [](Player& player) {
        player.Tap("Settings");
        // Calls the handler of the large banner's close button directly, which leads to the offer
        // to remove the banner.
        AdsManager::Instance()->BannerBG_CloseButtonClick();
        player.Tap("RemoveBanner");
        EXPECT_FALSE(player.Sees("Test Ad"));
        TapThrough(player, {"NoVideoOk", "KeepBanner"});
        EXPECT_TRUE(player.Sees("Test Ad"));
    });
    // An offer that ended without a video must not be logged as a video shown.
    EXPECT_THAT(EventNames(), Not(Contains("LargeB_RewardedAdShow")));
}

bool IsShowing(AdsManager::BannerType banner) {
    return AdsManager::Instance()->IsBannerShowing(banner);
}

/// Counts the times that its object is switched on, however briefly.
class ShowCounter : public Component {
public:
    int shows = 0;

private:
    void OnEnable() override { ++shows; }
};

/// The empty panel that keeps the banners back while the fail screen's interstitial is on its way.
Object& ThePanel() {
    // Goes through PanelManager::instance, so a level must be loaded.
    return *PanelManager::instance->FailPanel->FindBelow("AdOnItsWay");
}

/// Declining it asks for the fail screen's interstitial.
void DeclineTheExtraChance(Player& player) {
    // The button may not be there right after the crash, so it is waited for.
    player.UntilControl("NoThanks");
    player.Tap("NoThanks");
}

bool IsAnyBannerShowing() {
    return IsShowing(AdsManager::BannerType::LargeBannerType) || IsShowing(AdsManager::BannerType::SmallBannerType);
}

using AdOnItsWay = AdPlayTest;

TEST_F(AdOnItsWay, WhenNoInterstitialWillComeThePanelStaysOffAndTheLargeBannerStaysUp) {
    // The switch and the empty second network together rule out an interstitial from either side.
    SetRemoteValues(R"("isInterstitialLoad": "False")");
    folder.Write("settings.json", R"({"secondNetwork": {"noFill": true}})");
    LaunchToLevel(Modes::hard, 1, [](Player& player) {
        CrashUntilFailed(player);
        // The counter is in place before the decline, so a panel that flashed on and off between
        // two looks would still be counted.
        const ShowCounter& panel = ThePanel().Add<ShowCounter>();
        DeclineTheExtraChance(player);
        // Looks from 0.0 to 3.5 s after the decline, longer than the three seconds for which the
        // panel holds when an ad is expected.
        for (int step = 0; step < 8; ++step) {
            SCOPED_TRACE(fmt::format("{:.1f} s after the decline", step * 0.5));
            EXPECT_TRUE(IsShowing(AdsManager::BannerType::LargeBannerType));
            player.Wait(0.5s);
        }
        EXPECT_EQ(panel.shows, 0);
        ExpectGameIsFree(player, "Retry", 0);
    });
}

TEST_F(AdOnItsWay, WhenTheAdComesToNothingThePanelStillHoldsTheBannersBackForThreeSecondsOfAFrozenLevel) {
    // The game is suspended under an ad that opens, so only one that fails to show leaves the panel's clock to run.
    folder.Write("settings.json", R"({"ads": {"failedShow": true}, "secondNetwork": {"noFill": true}})");
    LaunchToLevel(Modes::hard, 1, [](Player& player) {
        CrashUntilFailed(player);
        DeclineTheExtraChance(player);
        ASSERT_TRUE(ThePanel().IsActive());
        EXPECT_EQ(ThePanel().GetInChildren<Text>(), nullptr) << "the overlay covers it, so it holds nothing to read";
        // The looks run from 0.0 to 2.6 s and the loop ends at 2.8 s. The further 0.4 s lead to
        // 3.2 s, just past the panel's three seconds. Since the time scale is 0 throughout, the
        // panel has to count unscaled time, or it would never go away.
        for (int step = 0; step < 14; ++step) {
            SCOPED_TRACE(fmt::format("{:.1f} s after the decline", step * 0.2));
            ASSERT_TRUE(ThePanel().IsActive());
            EXPECT_FALSE(IsAnyBannerShowing());
            EXPECT_EQ(Time::Scale(), 0);
            player.Wait(0.2s);
        }
        player.Wait(0.4s);
        EXPECT_FALSE(ThePanel().IsActive());
        EXPECT_TRUE(IsShowing(AdsManager::BannerType::LargeBannerType));
        ExpectGameIsFree(player, "Retry", 0);
    });
}

/// The parameter is the name of the network that serves.
class AdsInALevel : public AdPlayTest, public testing::WithParamInterface<std::string> {
protected:
    // The constructor runs before the test's body, so the setting is in place for every launch in
    // it.
    AdsInALevel() {
        if (GetParam() == "Second") EmptyTheFirstNetwork();
    }

    static void CloseInterstitial(Player& player) {
        player.UntilControl("CloseAd");
        // Proves that the ad came from the network under test and not from the other one.
        EXPECT_TRUE(player.Sees(GetParam() + " network · Interstitial"));
        player.Tap("CloseAd");
        player.Wait(2s);
    }
};

INSTANTIATE_TEST_SUITE_P(Network, AdsInALevel, testing::Values("First", "Second"),
                         [](const auto& info) { return info.param; });

TEST_P(AdsInALevel, InterstitialsLeaveTheLevelFrozenBehindThePauseAndFailPanels) {
    SetRemoteValues(R"("Paused_InterAd": "True")");
    LaunchToLevel(Modes::hard, 1, [](Player& player) {
        player.Tap("Pause");
        CloseInterstitial(player);
        // The end of the ad must not set time going again: the level stays at 0 until Resume is
        // tapped, and runs at 1 after it.
        ExpectGameIsFree(player, "Resume", 0);
        player.Tap("Resume");
        ExpectGameIsFree(player, "Gas", 1);

        CrashUntilFailed(player);
        player.Tap("NoThanks");
        CloseInterstitial(player);
        ExpectGameIsFree(player, "Retry", 0);
    });
}

/// Brings up the fail or the complete screen, and has it ask for its interstitial.
void AskForTheEndScreensAd(Player& player, bool fails) {
    if (fails) {
        CrashUntilFailed(player);
        DeclineTheExtraChance(player);
    } else {
        // Completes the level at once, without driving it.
        GameManager::instance->LevelComplete();
    }
}

TEST_P(AdsInALevel, TheEndScreensInterstitialIsAnnouncedOnAnOpaqueOverlayAndTheScreenComesBackAfterIt) {
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "fail screen" : "complete screen");
        // Each end screen gets a launch of its own, so the second does not start from what the
        // first left behind.
        LaunchToLevel(Modes::hard, 1, [&](Player& player) {
            const std::string endControl = fails ? "Retry" : "Next";
            AskForTheEndScreensAd(player, fails);
            ASSERT_TRUE(player.Sees("Loading AD . . ."));
            // The count leaves out the middle half of the width, where the overlay's label stands.
            // A single lit pixel outside it means that the overlay is not opaque.
            EXPECT_EQ(LitPixelsBesideTheMiddle(player.Look()), 0) << "the screen shows through";
            EXPECT_FALSE(player.Sees("Test Ad")) << "a banner stands over the overlay";

            player.UntilControl("CloseAd");
            EXPECT_TRUE(player.Sees(GetParam() + " network · Interstitial"));
            player.Tap("CloseAd");
            player.Wait(3s);
            // The same count must now be above zero, which also shows that the zero before was no
            // failure of the measure itself.
            EXPECT_GT(LitPixelsBesideTheMiddle(player.Look()), 0);
            EXPECT_TRUE(IsShowing(AdsManager::BannerType::LargeBannerType));
            ExpectGameIsFree(player, endControl, 0);
        });
    }
}

TEST_P(AdsInALevel, APauseHoldsFromItsFirstFrameAndTheBackKeyCannotEndItBehindTheAd) {
    SetRemoteValues(R"("Paused_InterAd": "True")");
    LaunchToLevel(Modes::easy, 1, [](Player& player) {
        player.Back();
        // A short wait, to look at the time scale while the interstitial is still on its way.
        player.Wait(0.2s);
        EXPECT_EQ(Time::Scale(), 0);
        // The second press comes before the ad. If it resumed the level, the pause panel would be
        // gone and the scale back at 1 once the ad is closed.
        player.Back();
        CloseAdsUntil(player, "Resume");
        ExpectGameIsFree(player, "Resume", 0);
    });
}

TEST_P(AdsInALevel, AVideoDoublesTheCoinsOfALevelThatStaysFrozen) {
    LaunchToLevel(Modes::easy, 1, [](Player& player) {
        GameManager::instance->LevelComplete();
        // The interstitial of the complete screen comes first and has to be closed before the
        // screen's own buttons can be used.
        CloseInterstitial(player);
        ExpectGameIsFree(player, "Next", 0);

        const int cash = Preferences::GetInt("cash");
        player.WatchVideo("DoubleReward", false);
        EXPECT_EQ(Preferences::GetInt("cash"), cash);
        player.WatchVideo("DoubleReward");
        // The reward is read from the panel, so the test holds for whatever the level pays.
        EXPECT_EQ(Preferences::GetInt("cash"), cash + WinPanel::instance->totalreward);
        ExpectGameIsFree(player, "Next", 0);
    });
    // The video was opened twice but finished once, and just the finished one may be logged.
    EXPECT_THAT(EventNames(), Contains("lvl1_2x").Times(1));
}

TEST_P(AdsInALevel, VideosReviveTheBusAndSkipTheLevel) {
    LaunchToLevel(Modes::hard, 1, [](Player& player) {
        CrashUntilFailed(player);
        player.WatchVideo("ExtraChance", false);
        // Without a finished video the bus stays wrecked, so the driving controls must not come
        // back.
        EXPECT_FALSE(player.CanTap("Gas"));
        player.WatchVideo("ExtraChance");
        ExpectGameIsFree(player, "Gas", 1);

        player.Tap("Pause");
        player.WatchVideo("PauseSkip");
        CloseAdsUntil(player, "Gas");
        EXPECT_TRUE(player.Sees("LEVEL: 2"));
        // Skipping has to save the level as passed, not merely load the next one.
        EXPECT_EQ(Preferences::GetInt("level1"), 1);
        ExpectGameIsFree(player, "Gas", 1);
    });
}

TEST_P(AdsInALevel, AVideoUnlocksASong) {
    LaunchToLevel(Modes::easy, 1, [](Player& player) {
        player.Tap("Radio");
        player.Wait(1s);
        // Two taps lead to the third song. Its key counts from zero, hence MusicUnlock2 for the
        // song shown as number 3.
        TapThrough(player, {"NextSong", "NextSong"});
        player.WatchVideo("UnlockSong");
        EXPECT_EQ(Preferences::GetInt("MusicUnlock2"), 1);
        EXPECT_TRUE(player.Sees("SONG NUMBER: 3"));
        ExpectGameIsFree(player, "Gas", 1);
    });
}

}  // namespace
}  // namespace kerbside
