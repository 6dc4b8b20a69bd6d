/*
 * Plays the ad manager against the embedded network, which records the requests it gets. The tests
 * set remote switches, memory, ad lifetime and fill, call Start before they load or show, and use
 * RunFor to let the virtual clock bring the results. They then read the request list, the
 * collected answers or the rectangles of the ads on screen.
 */
#include "platform/Preferences.h"
#include "platform/ads/EmbeddedSecondNetwork.h"
#include "services/ads/AdsTest.h"
#include "services/second_network/AdsManager_Bigo.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SecondNetworkTest : public AdsTest {
protected:
    using Banner = secondNetwork::BannerType;
    using Position = secondNetwork::BannerPosition;

    SecondNetworkTest() {
        Device::Get().memoryMb = 4096;
        second.LoadSettings("second-network.json");
        // Leaves the start of the network to the tests: the first calls InitilizeSDK itself, the
        // others just load or show.
        second.isAutoInitilize = false;
    }

    static EmbeddedSecondNetwork& Second() { return EmbeddedSecondNetwork::Get(); }

    AdsManager_Bigo& second = Object::Create("SecondNetwork").Add<AdsManager_Bigo>();
};

TEST_F(SecondNetworkTest, PreloadsOnlyTheFormatsThatAreSwitchedOnRemotelyTwoSecondsApart) {
    Start(R"({"isInterstitialLoad": "True", "isRewardedLoad": "True", "isAppOpenLoad": "False",
              "isSmallBannerLoad": "False", "isLargeBannerLoad": "False"})");
    second.adLoadPriority.clear();
    second.isTestMode = true;
    second.SetIDs();
    second.InitilizeSDK();
    RunFor(2s);
    EXPECT_THAT(Second().requests, ElementsAre("10182906-10158798"));
    // By 2 s only one of the two enabled formats has been requested. The further 10 s leave room
    // for the second, and would also bring out a request for a disabled format.
    RunFor(10s);
    EXPECT_THAT(Second().requests, ElementsAre("10182906-10158798", "10182906-10001431"));
    EXPECT_THAT(AnalyticsEvents(), testing::Contains("Ad_RewardedVideo_Bigo").Times(2));
}

TEST_F(SecondNetworkTest, ASmallPhoneIsJudgedOnceAndLowFreeMemoryStopsEachFormatAtItsOwnMark) {
    Start();
    Device::Get().memoryMb = 1536;
    second.LoadInterstitial();
    // The verdict on 1536 MB is kept under IsLowTotalRAM, so the larger figure changes nothing
    // until that preference is removed below.
    Device::Get().memoryMb = 8192;
    second.LoadInterstitial();
    EXPECT_EQ(second.initilizeSDKStatus, secondNetwork::InitilizeStatus::None);

    Preferences::Remove("IsLowTotalRAM");
    // 350 lies between the two marks: enough free memory for an interstitial, too little for a
    // rewarded video.
    SetFreeMemory(350);
    second.LoadInterstitial();
    RunFor(5s);
    second.LoadRewardedVideo();
    EXPECT_THAT(Second().requests, ElementsAre(second.InterstitialID));
}

TEST_F(SecondNetworkTest, AShowWithoutAFreshAdIsRefusedAtOnceAndAnExpiredAdIsReplaced) {
    Start();
    second.LoadInterstitial();
    second.ShowInterstitial(0, Answer());
    EXPECT_EQ(Time::Scale(), 0);

    Second().adLifetime = 10s;
    // The ad lives for 10 s, so after 15 s the second show finds it expired and is refused; one
    // second later a replacement is ready for the third.
    RunFor(15s);
    second.ShowInterstitial(1, Answer());
    EXPECT_THAT(answers, ElementsAre(false, false));
    RunFor(1s);
    second.ShowInterstitial(1, Answer());
    Tap("CloseAd");
    RunFor(1s);
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    ExpectGameIsFree();
}

TEST_F(SecondNetworkTest, BannersReplaceEachOtherKeepTheirPlaceAndComeBackWithTheFocus) {
    using Area = std::array<int, 4>;
    Start();
    second.ShowBanner(Banner::SmallBannerType, Position::Centered);
    RunFor(1s);
    EXPECT_THAT(AdsOnScreen(), ElementsAre(Area{427, 0, 427, 67}));

    second.ShowBanner(Banner::LargeBannerType, Position::BottomCenter);
    RunFor(1s);
    engine.SetFocused(false);
    EXPECT_THAT(AdsOnScreen(), IsEmpty());
    engine.SetFocused(true);
    RunFor(1s);
    // Left, top, width and height: 387 + 333 here and 653 + 67 below both come to 720, so both
    // banners rest on the same lower edge.
    EXPECT_THAT(AdsOnScreen(), ElementsAre(Area{440, 387, 400, 333}));

    second.HideBanners();
    Second().conditions.noFill = true;
    second.ShowBanner(Banner::SmallBannerType, Position::BottomCenter);
    RunFor(1s);
    EXPECT_THAT(AdsOnScreen(), IsEmpty());
    Second().conditions.noFill = false;
    // Centered does not move the banner: the first one came up at the top, and this one stays at
    // the bottom, the place last asked for, although that request was never filled.
    second.ShowBanner(Banner::SmallBannerType, Position::Centered);
    RunFor(1s);
    EXPECT_THAT(AdsOnScreen(), ElementsAre(Area{427, 653, 427, 67}));
}

}  // namespace
}  // namespace kerbside
