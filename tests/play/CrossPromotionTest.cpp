/*
 * Plays the cross-promotion ads end to end: a PromotionServer lists pictures and videos, the
 * launched game fetches them, and the tests look at the screen, the opened links and the logged
 * events. The fixture writes the server's settings before launch, so each test fills the list
 * first and launches second. Full-screen ads are driven through the handler itself. Each show call
 * passes a time scale and a callback, and the tests then check that time, sound and the
 * full-screen flag are released and that the callback heard whether the ad was shown.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "media/MediaFiles.h"
#include "play/AdPlayTest.h"
#include "playtest/LevelStart.h"
#include "services/ads/AdsManager_AdmobMediation.h"
#include "services/cross_promotion/UTM_Handler.h"
#include "support/PromotionServer.h"

namespace kerbside {
namespace {

using namespace media;
using testing::ElementsAre;
using testing::IsSupersetOf;
using UTM::UTM_Handler;

class CrossPromotion : public MenuTest {
protected:
    // The server is a member, so it is already constructed when this body asks for its settings.
    // The file has to be in the folder before Launch starts the game.
    CrossPromotion() { folder.Write("settings.json", server.Settings()); }

    // Runs the script once the menu can be played. The list must be served before this call, since
    // the game starts inside it.
    void LaunchWithCreatives(const std::function<void(Player&)>& play) {
        Launch([&](Player& player) {
            player.RunFrame();
            // However full this machine's disk is.
            Handler().ROMThreshold = -1;
            Reach(player, "Play");
            play(player);
        });
    }

    static UTM_Handler& Handler() { return *UTM_Handler::Instance(); }
    static bool PlacementShows(const Player& player, Color color) {
        return Shows(player.Find("Promotion").value().object->Get<Image>()->texture, color);
    }
    // Makes a callback that appends to the fixture's list, so one ElementsAre at the end checks
    // how many answers came, their order and their values.
    UTM::AfterAd Answer() {
        return [this](bool wasShown) { answers.push_back(wasShown); };
    }
    // The argument is the time scale given to the show call, which has to be in force once the ad
    // is gone: a call with 0.5 leaves the game at 0.5, not at 1.
    static void ExpectGameIsFree(float timeScale) {
        EXPECT_EQ(Time::Scale(), timeScale);
        EXPECT_FALSE(Audio::IsListenerPaused());
        EXPECT_FALSE(UTM_Handler::IsUTMShowingFullScreenAd());
    }

    PromotionServer server;
    std::vector<bool> answers;
};

TEST_F(CrossPromotion, CreativesRotateInTheMenuPlayOnThePausePanelAndOpenTheirStorePages) {
    // The two banners share one placement and so take turns there. The icon video names its own
    // placement and store id, which its link must carry.
    server.ServeList({{"smartbanner", "Red", server.ServeFile(Png(red))},
                      {"smartbanner", "Green", server.ServeFile(Png(green))},
                      {"iconvideo", "Sky Race", server.ServeFile(Mp4({blue, green})), {"PausePanel"}, "com.sky"}});
    LaunchWithCreatives([](Player& player) {
        // Red has to come back after green. Two colours alone would also pass if the rotation
        // stopped at the last banner.
        for (const Color color : {red, green, red}) {
            EXPECT_TRUE(player.WaitFor([&] { return PlacementShows(player, color); }, 5s));
        }
        player.Tap("Promotion");

        StartLevel(player, Modes::easy, 1);
        player.Tap("Pause");
        Reach(player, "Resume");
        player.Wait(2s);
        Reach(player, "Promotion");
        // The clip has one blue and one green picture, so a second blue shows that it starts over
        // instead of freezing at its end.
        for (const Color color : {blue, green, blue}) {
            EXPECT_TRUE(player.WaitFor([&] { return PlacementShows(player, color); }, 3s));
        }
        player.Tap("Promotion");
    });
    std::vector<std::string> opened;
    for (const Table& intent : Records("intents.jsonl")) opened.push_back(intent["url"].Text());
    const std::string store = "https://example.org/store/details?id=";
    // Inside the referrer, %3D is an encoded equals sign, which keeps utm_source and its value
    // together as one parameter. The source is made of the ad's format and the place where it was
    // tapped.
    EXPECT_THAT(opened, ElementsAre(store + "com.brimsel.puzzle&referrer=utm_source%3DKBS_smartBanner_MainMenu",
                                    store + "com.sky&referrer=utm_source%3DKBS_iconvideo_PausePanel"));
    // Events join the creative's name, place and format. The space in Sky Race is dropped.
    EXPECT_THAT(EventNames(), IsSupersetOf({"UTM_ServerRequest_Successful", "Red_MainMenu_smartBanner",
                                            "Green_MainMenu_smartBanner", "SkyRace_PausePanel_iconvideo"}));
    EXPECT_EQ(server.Requests().at(0).headers["Authorization"], std::string("Bearer ") + server.token);
}

TEST_F(CrossPromotion, ARewardedVideoGrantsOnceWhenItIsClosedAfterItsCountdown) {
    server.ServeList({{"rewardedvideo", "Race", server.ServeFile(Mp4({red, green, blue}))}});
    LaunchWithCreatives([&](Player& player) {
        // Ads that come up around the store are closed first, with a second between tries for
        // another to appear, so that none of them disturbs the cash and the pause state checked
        // below.
        TapThrough(player, {"Store"});
        player.Wait(2s);
        while (player.CloseAd()) player.Wait(1s);
        const int cash = Preferences::GetInt("cash");
        MainMenu::rewardCheck = RewardCode::FreeCoins;
        Handler().ShowRewardedVideo(1, Answer());
        player.UntilText("Reward after 10s");
        player.Wait(0.5s);
        EXPECT_TRUE(Shows(player.Look(), red));
        EXPECT_TRUE(Handler().Owner().Child("videoUTM").Get<AudioSource>()->IsPlaying());

        // The 30 seconds away must not count towards the 10-second countdown. About 0.5s has
        // played before them, and 4s plus eight looks of 0.5s follow, which makes 8.5s, so the
        // close button must still be missing. Had the time away counted, it would be there.
        player.SetSuspended(true);
        player.Wait(30s);
        player.SetSuspended(false);
        player.Wait(4s);
        for (int look = 0; look < 8; ++look) {
            // Only the ending is repeated.
            EXPECT_FALSE(Shows(Handler().Owner().Child("videoUTM").Get<Image>()->texture, red));
            player.Wait(0.5s);
        }
        EXPECT_FALSE(player.CanTap("crossBtn"));
        EXPECT_TRUE(Time::Scale() == 0 && Audio::IsListenerPaused() && UTM_Handler::IsUTMShowingFullScreenAd());
        // Nothing is granted while the video is still up, even though its pictures have all been
        // played.
        EXPECT_EQ(Preferences::GetInt("cash"), cash);

        // Brings the time watched from about 8.5s to 10.5s, just past the countdown.
        player.Wait(2s);
        player.Tap("crossBtn");
        ExpectGameIsFree(1);
        player.Wait(3s);
        const int rewarded = Preferences::GetInt("cash");
        EXPECT_GT(rewarded, cash);
        // A second close must neither pay again nor call back again: the cash stays as it was and
        // the answers hold a single true.
        Handler().CloseVideo();
        player.Wait(3s);
        EXPECT_EQ(Preferences::GetInt("cash"), rewarded);
        EXPECT_THAT(answers, ElementsAre(true));
    });
}

TEST_F(CrossPromotion, AnInterstitialIsAVideoWhenThereIsOneAndElseAPicture) {
    server.ServeList({{"interstitialvideo", "Race", server.ServeFile(Mp4({blue, blue}))}});
    LaunchWithCreatives([&](Player& player) {
        // Only a video was served, so a request for a picture finds nothing. The game must be
        // handed back at once, at the scale passed in.
        Handler().ShowInterstitial(0.5f, Answer(), UTM_Handler::InterstitialType::StaticOnly);
        ExpectGameIsFree(0.5f);
        // This call passes 0 and yet the scale stays at 0.5. The four show calls of this test also
        // leave only three answers.
        Handler().ShowInterstitial(0, Answer(), UTM_Handler::InterstitialType{2});
        ExpectGameIsFree(0.5f);

        Handler().AddInterstitialFromInternalGame(Texture::From(Picture(16, 9, green)), "com.ours");
        Handler().ShowInterstitial(0, Answer(), UTM_Handler::InterstitialType::StaticOnly);
        ASSERT_TRUE(player.Sees("Loading AD . . ."));
        EXPECT_EQ(LitPixelsBesideTheMiddle(player.Look()), 0) << "the menu shows through the announcement";
        player.UntilControl("CloseAd");
        EXPECT_TRUE(Shows(player.Look(), green));
        EXPECT_FALSE(player.CanTap("Play"));
        player.Tap("CloseAd");
        ExpectGameIsFree(0);

        Handler().ShowInterstitial(1, Answer(), UTM_Handler::InterstitialType::VideoThenStatic);
        // The first tap on the video leaves the ad up and the second one closes it.
        player.UntilText("Skip after 5s");
        player.Tap("videoUTM");
        EXPECT_TRUE(UTM_Handler::IsUTMShowingFullScreenAd());
        player.Tap("videoUTM");
        ExpectGameIsFree(1);
        EXPECT_TRUE(Handler().IsVideoLoaded(UTM_Handler::VideoPlayFor::Interstitial)) << "the last one stays";
        EXPECT_THAT(answers, ElementsAre(false, true, true));
        EXPECT_TRUE(player.CanTap("Play"));
    });
}

TEST_F(CrossPromotion, ARewardedFileThatIsNoVideoFreesTheGameAndGrantsNothing) {
    // A picture is served in place of a video. It still counts as loaded after the download, so
    // the failure comes only when it is played, and that is the path tried here.
    server.ServeList({{"rewardedvideo", "Broken", server.ServeFile(Png(red))}});
    LaunchWithCreatives([&](Player& player) {
        ASSERT_TRUE(Handler().IsVideoLoaded(UTM_Handler::VideoPlayFor::RewardedVideo));
        bool isRewarded = false;
        AdsManager_AdmobMediation::rewardEarned.Connect([&] { isRewarded = true; });
        Handler().ShowRewardedVideo(1, Answer());
        player.Wait(2s);
        ExpectGameIsFree(1);
        EXPECT_TRUE(player.CanTap("Play"));
        // The unplayable file must also stop counting as loaded, unlike the interstitial video
        // above, which stays loaded after it was shown.
        EXPECT_FALSE(isRewarded || Handler().IsVideoLoaded(UTM_Handler::VideoPlayFor::RewardedVideo));
        EXPECT_THAT(answers, ElementsAre(false));
    });
}

}  // namespace
}  // namespace kerbside
