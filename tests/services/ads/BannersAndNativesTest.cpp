/*
 * Checks where and when banners and natives appear, from the ad manager's calls down to rectangles
 * on a simulated screen. A typical test starts the manager, asks for an ad, lets simulated time
 * pass so that the load can finish, and then compares AdsOnScreen, the network's list of requests
 * or the log. An Area is left, top, width and height on a screen of 1280 by 720, with the top
 * counted downwards. Network conditions and the device's state are changed in the middle of a test
 * to make a load or a show fail.
 */
#include "engine/ui/Widgets.h"
#include "services/ads/AdGeometry.h"
#include "services/ads/AdsTest.h"
#include "services/ads/banners/CustomBanner.h"
#include "services/ads/natives/CustomNativeOverlay.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Area = std::array<int, 4>;

class BannersAndNativesTest : public AdsTest {
protected:
    // Half the screen's width by a fifth of its height, so 640 by 144 with its corner at 640, 576.
    // Calling this before a native has loaded puts nothing on screen later, so a test has to call
    // it again after the load.
    void ShowCornerNative() {
        using enum mediation::NativePreDefineSize;
        ads->ShowNative(mediation::NativeAdPosition::BottomRight, _50_Percent, _20_Percent);
    }
};

TEST_F(BannersAndNativesTest, EachBannerAppearsAtItsPlaceOnceLoadedAndReplacesTheOneBefore) {
    using enum mediation::BannerPosition;
    using enum BannerType;
    Start();
    // The places follow from the sizes: top right starts at 1280 - 427 = 853, bottom left at 720 -
    // 333 = 387, and the centred banner at (1280 - 400) / 2 = 440 and (720 - 333) / 2 = 193,
    // rounded down. Expecting exactly one area also proves that the banner before it has gone.
    for (const auto& [banner, position, area] : {std::tuple{SmallBannerType, TopCenter, Area{427, 0, 427, 67}},
                                                 {SmallBannerGamePlayType, TopRight, {853, 0, 427, 67}},
                                                 {LargeBannerType, BottomLeft, {0, 387, 400, 333}},
                                                 {AdaptiveBannerType, BottomCenter, {0, 640, 1280, 80}},
                                                 {SmartBannerType, TopCenter, {0, 0, 1280, 67}},
                                                 {LargeBannerType, Centered, {440, 193, 400, 333}}}) {
        ads->ShowBanner(banner, position);
        RunFor(1s);
        EXPECT_THAT(AdsOnScreen(), ElementsAre(area)) << EnumName(banner);
    }
    // Six shows make five requests, because the large banner loaded for the bottom left is used
    // again in the centre.
    EXPECT_EQ(Network().requests.size(), 5u);
    // The centred show came later, yet it does not overwrite the position that is remembered.
    EXPECT_EQ(ads->LastBannerPosition(LargeBannerType), AdPosition::BottomLeft);
}

TEST_F(BannersAndNativesTest, ABannerShowsOnlyWhileItIsWantedAndCanBeServed) {
    // Leaves its banner on screen, and the focus checks further down depend on that.
    const auto showAndCount = [&] {
        ads->ShowBanner(BannerType::SmallBannerType, AdPosition::Top);
        RunFor(1s);
        return AdsOnScreen().size();
    };
    Start();
    Network().conditions.noFill = true;
    EXPECT_EQ(showAndCount(), 0u);

    Network().conditions.noFill = false;
    // No time passes between these two calls, so the load finishes only after the hide and must
    // not bring the banner up.
    ads->ShowBanner(BannerType::SmallBannerType, AdPosition::Top);
    ads->HideBanners();
    RunFor(1s);
    EXPECT_THAT(AdsOnScreen(), IsEmpty()) << "hidden while it was loading";
    EXPECT_EQ(showAndCount(), 1u);

    // No frame runs around these checks: a change of focus must take the banner off and bring it
    // back at once, without another show.
    engine.SetFocused(false);
    EXPECT_THAT(AdsOnScreen(), IsEmpty());
    engine.SetFocused(true);
    EXPECT_EQ(AdsOnScreen().size(), 1u);

    Device::Get().isReachable = false;
    EXPECT_EQ(showAndCount(), 0u);
    EXPECT_FALSE(ads->IsBannerShowing(BannerType::SmallBannerType));
}

TEST_F(BannersAndNativesTest, AutoReloadRequestsAMissingBannerEveryTwentySecondsUntilItIsStopped) {
    const auto requestsAfter = [&](Seconds time) {
        RunFor(time);
        return Network().requests.size();
    };
    Start();
    // Without fill the banner stays missing, so every turn of the timer has a reason to request
    // it.
    Network().conditions.noFill = true;
    ads->BannerAutoReload_Start(BannerType::LargeBannerType);
    // The count is a running total: none at 19 s, one at 21 s, two at 41 s. The last check, at 62
    // s, lies beyond the turn that would have come at 60 s.
    EXPECT_EQ(requestsAfter(19s), 0u);
    EXPECT_EQ(requestsAfter(2s), 1u);
    EXPECT_EQ(requestsAfter(20s), 2u);
    ads->BannerAudoReload_Stop();
    EXPECT_EQ(requestsAfter(21s), 2u);
}

TEST_F(BannersAndNativesTest, TheBackgroundFramesItsBannerAndGoesWithIt) {
    Start();
    ads->isBannerBGEnable = true;
    // Passing true makes the query request a banner that is not loaded, so the show below finds
    // one ready and its frame exists without another wait.
    ads->IsBannerLoaded(BannerType::LargeBannerType, true);
    RunFor(1s);
    ads->ShowBanner(BannerType::LargeBannerType, AdPosition::BottomRight);
    const Rect frame = FindByName("BannerBG")->Get<UiRect>()->ScreenRect();
    // ScreenRect counts upwards from the bottom, unlike an Area. The banner's left edge is at 1280
    // - 400 = 880 and its upper edge at 333, so the frame reaches 30 past the one and 15 past the
    // other.
    EXPECT_NEAR(frame.min.x, 850, 0.5f);
    EXPECT_NEAR(frame.max.y, 348, 0.5f);
    ads->HideBanners();
    EXPECT_FALSE(FindByName("BannerBG"));
}

TEST_F(BannersAndNativesTest, TheCustomBannerFollowsItsAnchorAndIsRequestedAgainForAnotherSize) {
    Start();
    Object& anchor = ui::AddGroup(ui::AddCanvas({}, "Screen"), "Anchor", Place::TopLeft({100, 40}, {480, 120}));
    anchor.Add<CustomBanner>();
    RunFor(1s);
    EXPECT_THAT(AdsOnScreen(), ElementsAre(Area{100, 40, 480, 120}));

    // At 488 the loaded banner is moved and keeps its width of 480; at 600 a new one is requested.
    // The totals include the request made before the loop.
    for (const auto& [width, requests] : {std::pair{488, 1u}, {600, 2u}}) {
        anchor.SetActive(false);
        EXPECT_THAT(AdsOnScreen(), IsEmpty());
        anchor.Get<UiRect>()->SetPlace(Place::TopLeft({200, 80}, {width, 120}));
        anchor.SetActive(true);
        RunFor(1s);
        EXPECT_THAT(AdsOnScreen(), ElementsAre(Area{200, 80, requests == 1 ? 480 : 600, 120}));
        EXPECT_EQ(Network().requests.size(), requests);
    }
}

TEST_F(BannersAndNativesTest, TheHiddenCopyOfARectangleLiesWhereItsLatestOriginalDoes) {
    Object& screen = ui::AddCanvas({}, "Screen");
    Object& panel = ui::AddGroup(screen, "Panel", Place::Fill(50));
    // The second original lies inside the first, so its copy has to match a place that results
    // from two levels of layout.
    for (Object* original : {&panel, &ui::AddGroup(panel, "Anchor", Place::TopRight({10, 20}, {300, 90}))}) {
        const UiRect& copy = mediation::UpdateLastRect(*original->Get<UiRect>());
        EXPECT_EQ(copy.ScreenRect().min, original->Get<UiRect>()->ScreenRect().min);
        EXPECT_EQ(copy.Size(), original->Get<UiRect>()->Size());
        EXPECT_FALSE(copy.Owner().IsActive());
    }
}

TEST_F(BannersAndNativesTest, ANativeAnchorKeepsAnAdOverItsRectangleWhileItIsEnabled) {
    Start();
    ads->LoadNative({});
    RunFor(1s);
    Object& anchor = ui::AddGroup(ui::AddCanvas({}, "Screen"), "Anchor", Place::TopLeft({100, 40}, {480, 320}));
    // Inactive before the component is added, so that it shows nothing until its type and position
    // are set.
    anchor.SetActive(false);
    auto& overlay = anchor.Add<CustomNativeOverlay>();
    overlay.nativeType = mediation::NativeCustomType::SetAsThisRectObject;
    // Center means the anchor's own rectangle here. BottomRight takes only the anchor's size and
    // puts it in the corner of the screen: 1280 - 480 = 800 and 720 - 320 = 400.
    for (const auto& [position, area] :
         {std::pair{AdPosition::Center, Area{100, 40, 480, 320}}, {AdPosition::BottomRight, {800, 400, 480, 320}}}) {
        overlay.nativeAdPosition = position;
        anchor.SetActive(true);
        EXPECT_THAT(AdsOnScreen(), ElementsAre(area));
        anchor.SetActive(false);
        EXPECT_THAT(AdsOnScreen(), IsEmpty());
    }
}

TEST_F(BannersAndNativesTest, NativesTakeTurnsAndTheOneOnScreenComesBackAfterAnOverlay) {
    StartWithDocuments(
        {{"nativeOverlayAdIDRemoteValue", R"({"ReceiveData": {"IDs": ["ca-app-pub-1/a", "ca-app-pub-1/b"]}})"}});
    ShowCornerNative();
    RunFor(1s);
    EXPECT_THAT(AdsOnScreen(), IsEmpty()) << "a load never shows a native";

    // Two units are configured, so the third show has to come round to the first again.
    for (const char* key :
         {"NativeOverlay_0_:ca-app-pub-1/a", "NativeOverlay_1_:ca-app-pub-1/b", "NativeOverlay_0_:ca-app-pub-1/a"}) {
        // Without this the third check would pass on the line that the first show logged.
        Log::Clear();
        ShowCornerNative();
        EXPECT_THAT(LogText(), HasSubstr(fmt::format("Show NativeOverlay.\nID: {}", key)));
    }
    // The overlay takes the native off at once, and it returns by itself within 3.1 s.
    ads->ShowLoadingAdBG(false, -1s);
    EXPECT_THAT(AdsOnScreen(), IsEmpty());
    RunFor(3.1s);
    EXPECT_THAT(AdsOnScreen(), ElementsAre(Area{640, 576, 640, 144}));
}

TEST_F(BannersAndNativesTest, ANativeIsReplacedAfterEnoughImpressionsOrAClick) {
    // The two seconds after the hide leave time for a replacement to be requested; the count
    // covers the native unit alone and is a running total.
    const auto showHideAndCountRequests = [&](bool clicks) {
        ShowCornerNative();
        if (clicks) Tap("AdLink");
        RunFor(0.1s);
        ads->HideNative();
        RunFor(2s);
        return std::ranges::count(Network().requests, UnitOf(AdType::Native));
    };
    Start(R"({"isNativeReloadOnCTR": "True", "isNativeReloadOnNumberOfImpression": "True",
              "nativeReloadOnNumberOfImpressionCount": "2"})");
    ads->LoadNative({});
    RunFor(1s);
    // The first show is one impression of two, so only the initial request counts. The second
    // reaches the limit and brings a new ad, for which the third show is a first impression, so
    // the third request comes from the click.
    EXPECT_EQ(showHideAndCountRequests(false), 1);
    EXPECT_EQ(showHideAndCountRequests(false), 2);
    EXPECT_EQ(showHideAndCountRequests(true), 3);
}

}  // namespace
}  // namespace kerbside
