/*
 * Drives every full-screen format through load, loading overlay, ad and close, and checks that the
 * caller gets its answer and the game gets back its time scale and sound. FullScreenAdsTest hides
 * the differences between the formats behind Load and Show. AdFaultsTest crosses each format with
 * each fault, injecting the fault at one stage of that path, while the single tests after it cover
 * behaviour of one format or one remote setting. Answers and rewards pile up over a test, so a
 * check made late also catches a callback that came twice.
 */
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "services/ads/AdParts.h"
#include "services/ads/AdsTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The names must also exist in AdType, because SpoilTheWait parses one into the other and
// dereferences the result unchecked. NativeFullScreen has to stay last, since AllUpTo takes it as
// the end of the range.
enum class Format { Interstitial, InterstitialStatic, Rewarded, RewardedInterstitial, AppOpen, NativeFullScreen };

class FullScreenAdsTest : public AdsTest {
protected:
    static bool HasReward(Format format) {
        return format == Format::Rewarded || format == Format::RewardedInterstitial;
    }

    // The native page shares LoadNative with the small natives, and the last argument selects its
    // own ad unit.
    void Load(Format format) {
        switch (format) {
            case Format::Interstitial: return ads->LoadInterstitial(InterstitialType::interstitial);
            case Format::InterstitialStatic: return ads->LoadInterstitial(InterstitialType::interstitialStatic);
            case Format::Rewarded: return ads->LoadRewardedAd(RewardedType::rewardedVideo);
            case Format::RewardedInterstitial: return ads->LoadRewardedAd(RewardedType::rewardedInterstitial);
            case Format::AppOpen: return ads->LoadAppOpenAd();
            case Format::NativeFullScreen: return ads->LoadNative({}, {}, true);
        }
    }

    // Where a format takes a number, it is the time scale that the caller wants after the ad; the
    // tests that pass 0 expect the game to be left at 0.
    void Show(Format format) {
        switch (format) {
            case Format::Interstitial: return ads->ShowInterstitial(InterstitialType::interstitial, 1, Answer());
            case Format::InterstitialStatic:
                return ads->ShowInterstitial(InterstitialType::interstitialStatic, 1, Answer());
            case Format::Rewarded: return ads->ShowRewardedAd(RewardedType::rewardedVideo, Answer());
            case Format::RewardedInterstitial: return ads->ShowRewardedAd(RewardedType::rewardedInterstitial, Answer());
            case Format::AppOpen: return ads->ShowAppOpenAd(Answer());
            case Format::NativeFullScreen: return ads->ShowNativeFullScreen(1, Answer());
        }
    }

    void LoadAndShow(Format format) {
        Load(format);
        RunFor(1s);
        Show(format);
    }

    // The second after the tap lets the close event arrive and the game be released before a test
    // looks at either.
    void WatchToTheEnd() {
        Tap("CloseAd");
        RunFor(1s);
    }

    // Time goes on while the app is suspended, so timers that count by the clock see the whole
    // absence.
    void LeaveAndReturn(Seconds away = 10s) {
        engine.SetSuspended(true);
        RunFor(away);
        engine.SetSuspended(false);
    }
};

// Each fault strikes at one stage, and the Spoil methods test for it there. UnfocusedUnderAd must
// stay last, or the faults after it would never be run.
enum class Fault {
    None,
    NoFill,
    SlowLoad,
    FailedShow,
    LostClose,
    RecordGone,
    OfflineAtLoad,
    OfflineAtShow,
    OfflineUnderAd,
    LowMemory,
    SuspendedAtLoad,
    SuspendedUnderOverlay,
    SuspendedUnderAd,
    SuspendedAtClose,
    UnfocusedUnderOverlay,
    UnfocusedUnderAd,
};

class AdFaultsTest : public FullScreenAdsTest, public testing::WithParamInterface<std::tuple<Format, Fault>> {
protected:
    const Format format = std::get<Format>(GetParam());
    const Fault fault = std::get<Fault>(GetParam());

    // A latency of 30 s outlasts the second waited below, so with SlowLoad nothing is ready when
    // the ad is asked for.
    void SpoilTheLoad() {
        Network().conditions = {.latency = fault == Fault::SlowLoad ? 30s : 0.3s,
                                .noFill = fault == Fault::NoFill,
                                .failedShow = fault == Fault::FailedShow,
                                .lostCloseEvent = fault == Fault::LostClose};
        Load(format);
        // Cut off only after the request has gone out, so that it is the running load that
        // suffers.
        if (fault == Fault::OfflineAtLoad) Device::Get().isReachable = false;
        if (fault == Fault::SuspendedAtLoad) LeaveAndReturn();
        RunFor(1s);
        // Restores the connection after OfflineAtLoad, so that the show is refused for want of an
        // ad and not for want of a network.
        Device::Get().isReachable = fault != Fault::OfflineAtShow;
        // Lowered only after the load, so an ad is ready and the show itself has to turn it down.
        if (fault == Fault::LowMemory) SetFreeMemory(120);
    }

    // Runs directly after Show, while the loading overlay covers the game and the ad has yet to
    // open.
    void SpoilTheWait() {
        // The loaded ad belongs to an identifier that its record no longer lists.
        if (fault == Fault::RecordGone) ads->adUnits[*ParseEnum<AdType>(EnumName(format))].IDs = {"ca-app-pub-1/new"};
        if (fault == Fault::SuspendedUnderOverlay) LeaveAndReturn();
        if (fault == Fault::UnfocusedUnderOverlay) engine.SetFocused(false);
        RunFor(0.5s);
        // Focus comes back only after the half second, so the whole wait has passed without it.
        engine.SetFocused(true);
    }

    void SpoilTheAd() {
        if (fault == Fault::OfflineUnderAd) Device::Get().isReachable = false;
        if (fault == Fault::SuspendedUnderAd) LeaveAndReturn();
        if (fault == Fault::UnfocusedUnderAd) engine.SetFocused(false);
        // Two frames let the manager react to the return or the loss of focus; neither may set the
        // game going under an ad that is still open.
        RunFrames(2);
        engine.SetFocused(true);
        EXPECT_EQ(Time::Scale(), 0) << "the game must stand still under the ad";
        EXPECT_TRUE(Audio::IsListenerPaused());
        Tap("CloseAd");
        if (fault != Fault::SuspendedAtClose) return;
        // The app leaves five frames after the tap, in the middle of the closing, and not before
        // it or when all is over.
        RunFrames(5);
        LeaveAndReturn(1s);
    }

    // Gives the answer that the caller should get. LostClose counts as reaching the screen, since
    // the ad is shown and only the news of its closing is missing.
    bool ReachesTheScreen() const {
        using enum Fault;
        // The page is the game's own, so it opens whatever becomes of the ad in it.
        if (fault == FailedShow || fault == RecordGone) return format == Format::NativeFullScreen;
        return fault != NoFill && fault != SlowLoad && fault != OfflineAtLoad && fault != OfflineAtShow &&
               fault != LowMemory;
    }
};

TEST_P(AdFaultsTest, TheCallerIsAnsweredOnceAndTheGameGoesOn) {
    // Otherwise the faults that suspend the app could bring up an app open ad on the return, on
    // top of the one being tested.
    Start(R"({"isAppOpenOnAppStateChange": "False"})");
    ads->ShowBanner(BannerType::SmallBannerType, AdPosition::Top);
    RunFor(1s);

    SpoilTheLoad();
    Show(format);
    SpoilTheWait();
    if (ReachesTheScreen()) SpoilTheAd();
    RunFor(1s);

    ExpectGameIsFree();
    // After OfflineUnderAd the device is still unreachable, so the banner that made way for the ad
    // cannot return. With OfflineAtShow no ad took the screen, and the banner is expected to be
    // there.
    EXPECT_EQ(AdsOnScreen().size(), fault == Fault::OfflineUnderAd ? 0u : 1u) << "the banner is back";
    // The extra ten seconds give a second answer or reward time to turn up; the single element
    // expected below would then no longer match.
    RunFor(10s);
    EXPECT_THAT(answers, ElementsAre(ReachesTheScreen()));
    EXPECT_EQ(rewards, ReachesTheScreen() && HasReward(format) ? 1 : 0);
}

// Counts from 0, so the enumerators need consecutive values. AllUpTo(Format::NativeFullScreen)
// gives the six values 0 to 5, and one added after the argument is left out without any error.
template <class Enum>
auto AllUpTo(Enum last) {
    std::vector<Enum> values;
    for (int value = 0; value <= static_cast<int>(last); ++value) values.push_back(static_cast<Enum>(value));
    return testing::ValuesIn(values);
}

// Six formats times sixteen faults make 96 cases.
INSTANTIATE_TEST_SUITE_P(EveryFormat, AdFaultsTest,
                         testing::Combine(AllUpTo(Format::NativeFullScreen), AllUpTo(Fault::UnfocusedUnderAd)),
                         [](const auto& info) {
                             // Gives names such as Rewarded_NoFill. GoogleTest accepts only
                             // letters, digits and underscores here, and no name twice.
                             return fmt::format("{}_{}", EnumName(std::get<Format>(info.param)),
                                                EnumName(std::get<Fault>(info.param)));
                         });

TEST_F(FullScreenAdsTest, AnInterstitialLeavesTheCallersTimeScaleEvenWhenALaterOneFailsToShow) {
    Start();
    Load(Format::Interstitial);
    RunFor(1s);
    // Asks for a countdown of two seconds and for a time scale of 0 afterwards.
    ads->ShowInterstitial(InterstitialType::interstitial, 0, Answer(), {}, 2s, true);
    EXPECT_TRUE(Sees("AD BREAK... 2"));
    RunFor(1.1s);
    EXPECT_TRUE(Sees("AD BREAK... 1"));
    WatchToTheEnd();
    ExpectGameIsFree(0);

    // There is no second Load: the manager has fetched the next interstitial by itself, so this
    // show gets as far as failing.
    Network().conditions.failedShow = true;
    Show(Format::Interstitial);
    EXPECT_TRUE(Sees("Loading AD . . ."));
    RunFor(1s);
    ExpectGameIsFree(1);
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_THAT(LogText(), HasSubstr("Interstitial Failed To Show."));
}

TEST_F(FullScreenAdsTest, EveryFormatIsAnnouncedInTheOverlaysOwnColourAndStandsOnOpaqueBlack) {
    Start(R"({"isAppOpenOnAppStateChange": "False"})");
    const Image& overlay = *ads->LoadingAdBG()->Get<Image>();
    // Twice each, since the colour in which the overlay announces an ad is the one that it had before the last.
    for (const Format format : {Format::Interstitial, Format::Rewarded, Format::AppOpen, Format::NativeFullScreen,
                                Format::Interstitial, Format::Rewarded, Format::AppOpen, Format::NativeFullScreen}) {
        SCOPED_TRACE(EnumName(format));
        LoadAndShow(format);
        EXPECT_EQ(overlay.color, ui::ink) << "the colour that the overlay was given";
        EXPECT_TRUE(Sees("Loading AD . . ."));
        RunFor(0.3s);
        EXPECT_EQ(overlay.color, Color::black);
        EXPECT_FALSE(Sees("Loading AD"));
        // The native page holds back its close button for some seconds, which the other formats do
        // not need here.
        if (format == Format::NativeFullScreen) RunFor(5s);
        WatchToTheEnd();
        RunFor(5s);
        EXPECT_FALSE(ads->LoadingAdBG()->IsActive());
    }
}

TEST_F(FullScreenAdsTest, AVideoThatIsLeftEarlyGrantsNothing) {
    Start();
    LoadAndShow(Format::Rewarded);
    RunFor(1s);
    LeaveAndReturn();
    EXPECT_FALSE(CanTap("CloseAd")) << "time away does not count as watching";
    Tap("SkipAd");
    RunFor(1s);
    ExpectGameIsFree();
    // Skipping with a working close event brings no answer at all. The list is not cleared, so the
    // single false expected at the end belongs to the second round, where the event is lost.
    EXPECT_THAT(answers, IsEmpty());

    Network().conditions.lostCloseEvent = true;
    Show(Format::Rewarded);
    Tap("SkipAd");
    RunFor(10s);
    ExpectGameIsFree();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(rewards, 0);
}

TEST_F(FullScreenAdsTest, FreeMemoryPicksTheKindThatIsRequested) {
    // An empty requested means that memory is too short for either kind and nothing may be asked
    // of the network.
    struct Case {
        int megabytes;
        Format asked;
        std::optional<AdType> requested;
    };
    Start(R"({"InterstitialMemoryThreshold": "180"})");
    // The cases sit on both sides of each limit, and the limit itself belongs to the poorer side:
    // with a threshold of 180, an interstitial gets nothing at 180, the static kind up to 280 and
    // the main kind from 281.
    for (const Case& test :
         {Case{180, Format::Interstitial, {}}, Case{280, Format::Interstitial, AdType::InterstitialStatic},
          Case{281, Format::Interstitial, AdType::Interstitial}, Case{250, Format::Rewarded, {}},
          Case{350, Format::Rewarded, AdType::RewardedInterstitial}, Case{351, Format::Rewarded, AdType::Rewarded},
          Case{180, Format::AppOpen, {}}, Case{181, Format::AppOpen, AdType::AppOpen}}) {
        SetFreeMemory(test.megabytes);
        Load(test.asked);
        // Takes the list and empties it, so each case sees only the request that its own Load
        // made.
        EXPECT_EQ(std::exchange(Network().requests, {}),
                  test.requested ? std::vector{UnitOf(*test.requested)} : std::vector<std::string>())
            << test.megabytes;
    }
}

TEST_F(FullScreenAdsTest, TheLighterKindIsShownInPlaceOfTheMainOneOnlyWhereRemoteConfigurationAllows) {
    Start(R"({"isRewardedInterstitialBackfillToRewarded": "True"})");
    Load(Format::InterstitialStatic);
    Load(Format::RewardedInterstitial);
    RunFor(1s);
    // Both lighter kinds are loaded by now. These queries still answer false, even for the
    // rewarded kind, whose show below does accept the substitute.
    EXPECT_FALSE(ads->IsInterstitialLoaded(InterstitialType::interstitial, false, false));
    EXPECT_FALSE(ads->IsRewardedLoaded(RewardedType::rewardedVideo, true, false));

    Show(Format::Rewarded);
    RunFor(1s);
    EXPECT_TRUE(Sees("Rewarded interstitial"));
    WatchToTheEnd();
    EXPECT_EQ(rewards, 1);
}

TEST_F(FullScreenAdsTest, AnInterstitialThatTheStaticKindStandsInForShowsTheStaticAd) {
    Start(R"({"isInterstitialStaticBackfillToInterstitial": "True"})");
    Load(Format::InterstitialStatic);
    RunFor(1s);
    ads->ShowInterstitial(InterstitialType::interstitial, 0, Answer());
    RunFor(1s);
    EXPECT_THAT(LogText(), HasSubstr("Show InterstitialStatic"));
    WatchToTheEnd();
    ExpectGameIsFree(0);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(FullScreenAdsTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    Start();
    // Clears the list first, so the wait ends at the next request; rounding absorbs the length of
    // a frame.
    const auto secondsToNextRequest = [&] {
        const float start = Time::RealNow();
        Network().requests.clear();
        RunUntil([&] { return !Network().requests.empty(); });
        return RoundToInt(Time::RealNow() - start);
    };
    Network().conditions = {.latency = 0s, .noFill = true};
    Load(Format::Interstitial);
    // The delay doubles from 5 s and stops growing at 30 s. With no latency, each failure comes at
    // once and adds nothing to the figures.
    for (const int expected : {5, 10, 20, 30, 30}) EXPECT_EQ(secondsToNextRequest(), expected);

    Network().conditions = {.latency = 0s, .failedShow = true};
    RunFor(1s);
    // This ad loaded and then fails to show. The next request comes after 5 s and not 30, so the
    // success has put the delay back to its start.
    Show(Format::Interstitial);
    EXPECT_EQ(secondsToNextRequest(), 5);
}

TEST_F(FullScreenAdsTest, AReturnToTheAppIsGreetedByAnAdUnlessThePlayerLeftThroughTheGame) {
    Start();
    Load(Format::AppOpen);
    // Holds for one return only: the second one below is greeted although nothing sets the flag
    // again.
    ads->IsAppOpenCanShow = false;
    LeaveAndReturn();
    RunFor(1s);
    ExpectGameIsFree();

    LeaveAndReturn();
    RunFor(1s);
    EXPECT_TRUE(Sees("App open"));
    Input::Get().SetKey(Key::Back, true);
    RunFor(5s);
    ExpectGameIsFree();
}

TEST_F(FullScreenAdsTest, RemoteConfigurationCanGreetAReturnWithTheNativePageAndSetItsWait) {
    Start(R"({"isAppOpenOrNativeOnAppStateChange": "False", "FullScreenNativeCloseButtonTimer": "8"})");
    Load(Format::NativeFullScreen);
    LeaveAndReturn();
    RunFor(1s);
    EXPECT_THAT(AdsOnScreen(), ElementsAre(std::array{0, 100, 1280, 620}));
    EXPECT_TRUE(Sees("Wait 8 Seconds"));
    RunFor(7s);
    // Calls the handler directly, past the button. Eight seconds have gone by since the return,
    // but the page opened later than that, so its wait is not over and the call must do nothing.
    ads->NativeFullScreen()->Get<NativeFullScreenAdCustom>()->OnCloseBtn();
    EXPECT_TRUE(ads->NativeFullScreen()->IsActive());

    WatchToTheEnd();
    ExpectGameIsFree();
    EXPECT_THAT(AdsOnScreen(), IsEmpty());
    EXPECT_FALSE(ads->IsNativeShow) << "or the next overlay would bring back a native that nobody asked for";
}

TEST_F(FullScreenAdsTest, TheNativePageRefusesAnAdUnitThatIsNotLoadedAndRequestsItWithItsOwn) {
    Start();
    ads->ShowNativeFullScreen(0, Answer(), "ca-app-pub-1/special");
    // No frame has run, so the refusal has to come within the call.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(Network().requests, ElementsAre("ca-app-pub-1/special", UnitOf(AdType::NativeFullScreen)));
    ExpectGameIsFree();
}

TEST_F(FullScreenAdsTest, TheNativePageFallsBackOnALoadedLargeBanner) {
    using enum mediation::NativePage::BackFill;
    Start();
    // The banner is tried before the native, so once it is loaded the native's unit is never
    // requested.
    ads->NativeFullScreen()->Get<NativeFullScreenAdCustom>()->BackFillPriority = {LargeBanner, NativeFullScreen};
    ads->IsBannerLoaded(BannerType::LargeBannerType, true);
    RunFor(1s);
    Show(Format::NativeFullScreen);
    RunFor(1s);
    EXPECT_THAT(AdsOnScreen(), ElementsAre(std::array{440, 193, 400, 333}));
    EXPECT_THAT(Network().requests, ElementsAre(UnitOf(AdType::LargeBanner)));
    WatchToTheEnd();
    EXPECT_THAT(AdsOnScreen(), IsEmpty());
}

}  // namespace
}  // namespace kerbside
