/*
 * Drives the ad manager against the embedded test network and checks what it requests, shows,
 * answers and logs. A typical test sets switches, documents or identifier lists, calls `Start` to
 * fetch remote values and bring the network up, asks for ads, and runs virtual time forward so
 * that replies arrive. Results are read from the network's request list, the collected answers,
 * the preferences and the log files. The threaded tests at the end rebuild the engine with a clock
 * that admits real threads, and so wait on conditions instead of fixed times.
 */
#include <thread>

#include "platform/Preferences.h"
#include "platform/Watchdog.h"
#include "platform/ads/EmbeddedConsent.h"
#include "services/ads/AdParts.h"
#include "services/ads/AdsTest.h"
#include "services/analytics/AdRevenueAnalytics.h"
#include "services/attribution/AppsFlyerManager.h"

namespace kerbside {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using AdManagerTest = AdsTest;

TEST_F(AdManagerTest, StartUpAsksForConsentOnceAndPreloadsTheAllowedFormatsInOrder) {
    // Undoes two settings of the fixture: the stored consent answer, so that the form comes up,
    // and the load list, whose one entry loads nothing.
    Preferences::Remove(EmbeddedConsent::answerKey);
    ads->adLoadPriority.clear();
    Start(R"({"isNativeOverlayLoad": "False"})");
    RunFor(5s);
    EXPECT_THAT(Network().requests,
                ElementsAre(UnitOf(AdType::AppOpen), UnitOf(AdType::SmallBanner), UnitOf(AdType::NativeFullScreen)))
        << "no load waits for the consent form, or for a format that is switched off";
    RunFor(20s);
    EXPECT_EQ(Network().requests.size(), 9u);
    EXPECT_THAT(AdsOnScreen(), IsEmpty());
    EXPECT_TRUE(Watchdog::Get().IsWatching());

    Tap("DismissPrompt");
    // The form has been answered by now, so asking again must not bring it back.
    ads->ShowUserConsent();
    RunFor(1s);
    EXPECT_FALSE(CanTap("DismissPrompt"));
}

TEST_F(AdManagerTest, AfterAnOfflineStartTheFirstRequestBringsTheNetworkUpAndIsServed) {
    // Without `Start`, the manager is left alone offline and stays uninitialised until something
    // is requested.
    Device::Get().isReachable = false;
    RunFor(5s);
    EXPECT_EQ(ads->initilizeStatus, mediation::InitilizeStatus::None);

    Device::Get().isReachable = true;
    ads->ShowBanner(BannerType::SmallBannerType, AdPosition::Top);
    // Comes while the banner's request is still bringing the network up, so it is dropped and
    // never reaches the request list.
    ads->LoadAppOpenAd();
    RunFor(3s);
    EXPECT_EQ(AdsOnScreen().size(), 1u);
    EXPECT_THAT(Network().requests, ElementsAre(UnitOf(AdType::SmallBanner))) << "only the first request is repeated";
}

TEST_F(AdManagerTest, RemoteSwitchesStopAFormat) {
    Start(R"({"isSmallBannerLoad": "False", "isInterstitialLoad": "False", "isRewardedLoad": "False",
              "isAppOpenLoad": "False", "isNativeOverlayFullScreenLoad": "False"})");
    ads->ShowBanner(BannerType::SmallBannerGamePlayType, AdPosition::Top);
    ads->ShowInterstitial(InterstitialType::interstitial, 0.5f, Answer());
    ads->ShowRewardedAd(RewardedType::rewardedVideo, Answer());
    ads->ShowAppOpenAd(Answer());
    ads->ShowNativeFullScreen(1, Answer());
    // Five formats are refused but only four answers come, since `ShowBanner` was given no
    // callback.
    EXPECT_THAT(answers, ElementsAre(false, false, false, false));
    EXPECT_THAT(Network().requests, IsEmpty());
    // The interstitial was given a time scale of 0.5, which has to hold although no ad was shown.
    ExpectGameIsFree(0.5f);
    EXPECT_THAT(LogText(), HasSubstr("No SmallBannerGamePlayType Load.\nReason : RemoteConfig Not Allowed.\n"
                                     "Key: isSmallBannerLoad, value :False"));
}

TEST_F(AdManagerTest, RemoteDocumentsReplaceOrExtendIdentifierListsAndFaultyOnesChangeNothing) {
    // A copy, as the documents are about to change the manager's own lists.
    const auto before = ads->adUnits;
    StartWithDocuments(
        {{"interstitialAdIDRemoteValue", R"({"ReceiveData": {"IDs": ["ca-app-pub-1/a", "junk", "ca-app-pub-1/b"]}})"},
         {"appOpenAdIDRemoteValue", R"({"ReceiveData": {"IDs": ["junk", "ca-app-pub-1/c"]}})"},
         {"smallBannerAdIDRemoteValue", "{not json"},
         {"largeBannerAdIDRemoteValue", R"({"ReceiveData": {"IDs": []}})"}});
    // Junk is dropped from both lists. The interstitial document starts with a valid identifier
    // and replaces the whole list; the app open one starts with junk, so the built-in first
    // identifier keeps its place and the valid one follows it.
    EXPECT_THAT(ads->adUnits[AdType::Interstitial].IDs, ElementsAre("ca-app-pub-1/a", "ca-app-pub-1/b"));
    EXPECT_THAT(ads->adUnits[AdType::AppOpen].IDs, ElementsAre(before.at(AdType::AppOpen).IDs[0], "ca-app-pub-1/c"));
    // Malformed text, an empty list and no document at all each leave a list as it was.
    for (const AdType type : {AdType::SmallBanner, AdType::LargeBanner, AdType::Rewarded}) {
        EXPECT_EQ(ads->adUnits[type].IDs, before.at(type).IDs);
    }
    EXPECT_THAT(LogText(),
                AllOf(HasSubstr("Invalid Data 'smallBannerAdIDRemoteValue'"), HasSubstr("__Exception Occurs__")));
}

TEST_F(AdManagerTest, AContextDocumentPicksTheAdUnitByScreen) {
    StartWithDocuments({{"rewardedAdIDRemoteValue", R"({"ReceiveData": [
        {"IDs": ["ca-app-pub-1/store"], "screenName": ["Store"]},
        {"IDs": ["ca-app-pub-1/fail"], "screenName": ["Fail"]}]})"}});
    ads->LoadRewardedAd(RewardedType::rewardedVideo);
    RunFor(1s);
    // Loading requests the unit of both entries, in document order. The screen matters only at the
    // show, where Fail picks the second.
    EXPECT_THAT(Network().requests, ElementsAre("ca-app-pub-1/store", "ca-app-pub-1/fail"));
    AdRevenueAnalytics::SetData(AdType::Rewarded, ScreenName::Fail);
    ads->ShowRewardedAd(RewardedType::rewardedVideo);
    RunFor(1s);
    EXPECT_THAT(LogText(), HasSubstr("Show Rewarded.\nID :Rewarded_1_:ca-app-pub-1/fail"));
}

TEST_F(AdManagerTest, ASingleIdentifierTakesOverItsFormatsWholeListAndMakesItAvailable) {
    Start();
    // Two places and a mark of unavailable, so that the two requests below prove both that each
    // place is overwritten and that the mark is lifted.
    ads->adUnits[AdType::InterstitialStatic] = {.IDs = {"ca-app-pub-1/a", "ca-app-pub-1/b"}, .isIdAvailable = false};
    ads->SetNewAdIDsFromRemoteConfig("InterstitialResession", "ca-app-pub-1/new");
    // The format's own name is not the remote name that it goes by, so this call changes nothing.
    ads->SetNewAdIDsFromRemoteConfig("InterstitialStatic", "ca-app-pub-1/under-an-unknown-name");
    ads->LoadInterstitial(InterstitialType::interstitialStatic);
    EXPECT_THAT(Network().requests, ElementsAre("ca-app-pub-1/new", "ca-app-pub-1/new"));
}

TEST_F(AdManagerTest, TheInspectorOpensOnlyOnceTheNetworkIsUp) {
    // Too early, so it logs a failure. The call is not kept for later either: the inspector is
    // still closed after `Start`.
    ads->ShowAdInspector();
    Start();
    EXPECT_FALSE(Sees("Ad inspector"));
    EXPECT_THAT(LogText(), HasSubstr("Failed to Show Ad Inspector. error :"));

    ads->ShowAdInspector();
    EXPECT_TRUE(Sees("Ad inspector"));
    Tap("DismissPrompt");
    RunFor(1s);
    EXPECT_FALSE(Sees("Ad inspector"));
}

TEST_F(AdManagerTest, TestModeUsesTheSampleUnitsWhateverTheListsAndDocumentsSay) {
    ads->isTestMode = true;
    // Neither this mark nor the remote identifier below counts in test mode.
    ads->adUnits[AdType::AppOpen].isIdAvailable = false;
    StartWithDocuments({{"appOpenAdIDRemoteValue", R"({"ReceiveData": {"IDs": ["ca-app-pub-1/a"]}})"}});
    ads->LoadAppOpenAd();
    EXPECT_THAT(Network().requests, ElementsAre(mediation::FormatOf(AdType::AppOpen).sampleID));
}

TEST_F(AdManagerTest, ABadIdentifierDoesNotCondemnALaterValidOne) {
    Start();
    ads->adUnits[AdType::AppOpen].IDs = {"junk"};
    ads->LoadAppOpenAd();
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid ID Found Against 'AppOpen'"));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::GetInt("AppOpen", -1), 0);

    // The empty entry is passed over and the spaces around the other are trimmed, so one request
    // goes out and the preference turns from 0 to 1.
    ads->adUnits[AdType::AppOpen].IDs = {"", " ca-app-pub-1/a "};
    ads->LoadAppOpenAd();
    RunFor(1s);
    EXPECT_THAT(Network().requests, ElementsAre("ca-app-pub-1/a"));
    EXPECT_TRUE(ads->IsAppOpenAdLoaded());
    EXPECT_EQ(Preferences::GetInt("AppOpen"), 1);
}

TEST_F(AdManagerTest, APaidImpressionReachesAnalyticsAndAttributionWithItsContext) {
    Object::Create("Attribution").Add<AppsFlyerManager>();
    Start();
    ads->LoadInterstitial(InterstitialType::interstitial);
    RunFor(1s);
    // The context has to be set before the show, because the revenue event carries it: Hard and
    // Complete are looked for below.
    AdRevenueAnalytics::SetData(ModeName::Hard, 7);
    AdRevenueAnalytics::SetData(AdType::Interstitial, ScreenName::Complete);
    ads->ShowInterstitial(InterstitialType::interstitial, 1);
    Tap("CloseAd");
    RunFor(5s);

    const std::string unit = UnitOf(AdType::Interstitial);
    const std::vector<std::string> events = LinesOf("analytics.jsonl");
    // The 5000 here and the 0.005 below are the same payment, once in millionths: 5000 / 1,000,000
    // = 0.005.
    for (const char* stage : {"AdRequestSend", "AdRequestSuccess", "AdShow", "AdComplete", "ECPM\":5000"}) {
        EXPECT_THAT(events, Contains(AllOf(HasSubstr("\"Ad_Interstitial\""), HasSubstr(stage))));
    }
    EXPECT_THAT(events, Contains(HasSubstr("Ad_Interstitial_Show")).Times(1));
    EXPECT_THAT(events, Contains(AllOf(HasSubstr("Ad_Rev_General"), HasSubstr("Complete"), HasSubstr("Hard"),
                                       HasSubstr(unit), HasSubstr("InterstitialAd"), HasSubstr("0.005")))
                            .Times(1));
    EXPECT_THAT(
        LinesOf("attribution.jsonl"),
        Contains(AllOf(HasSubstr(unit), HasSubstr("\"interstitial\""), HasSubstr("USD"), HasSubstr("0.005"))).Times(1));
}

TEST_F(AdManagerTest, SmallRevenuesAddUpUntilTheyReachTheThreshold) {
    Start();
    // The running total is kept as text. The small banner adds 0.0003 to it, and 0.0008 is still
    // short of the threshold, so no event goes out.
    Preferences::SetString("AdRevenueKey", "0.0005");
    ads->ShowBanner(BannerType::SmallBannerType, AdPosition::Top);
    RunFor(5s);
    EXPECT_NEAR(std::stod(Preferences::GetString("AdRevenueKey")), 0.0008, 1e-9);
    EXPECT_THAT(AnalyticsEvents(), Not(Contains("ad_impression_custom")));

    ads->ShowBanner(BannerType::LargeBannerType, AdPosition::Top);
    RunFor(5s);
    // Once the sum has been sent as one event, the total starts again from zero.
    EXPECT_EQ(Preferences::GetString("AdRevenueKey"), "0");
    EXPECT_THAT(LinesOf("analytics.jsonl"), Contains(AllOf(HasSubstr("ad_impression_custom"), HasSubstr("0.001"))));
}

TEST_F(AdManagerTest, EachMemoryTestCanReportHowLittleIsFreeAndAMissingReportRefusesNothing) {
    Start();
    RunFor(5s);
    ads->isLowMemoryAnalytics = true;
    // Read when no fixed figure is set. The file does not exist, so the last case has no reading,
    // which must not count as low memory.
    Device::Get().memoryReport = folder / "missing";
    // The limit is inclusive: with 200 asked for, 200 MB is low and 201 MB is not.
    for (const auto& [megabytes, isLow, bucket] : {std::tuple{std::optional(120), true, "less than 150"},
                                                   {200, true, "less than 250"},
                                                   {201, false, "greater than 500"},
                                                   {std::nullopt, false, "defaultValue"}}) {
        // Without this, the case without a reading would still see the 201 MB of the round before.
        Device::Get().fixedAvailableMemoryKb.reset();
        if (megabytes) SetFreeMemory(*megabytes);
        EXPECT_EQ(ads->IsLowMemory(200), isLow) << bucket;
        RunFor(3s);
        EXPECT_THAT(LinesOf("analytics.jsonl").back(), AllOf(HasSubstr("MemoryInfo"), HasSubstr(bucket)));
    }
}

TEST_F(AdManagerTest, AFlushSendsTwentyEventsAndLeavesTheRestForTheNextPush) {
    Start();
    RunFor(5s);
    // Returns how many of these events have arrived since the test began, not just those of this
    // call.
    const auto pushAndCount = [&](int count) {
        while (count-- > 0) ads->Parts().reporting.SendAnalytics("Burst");
        RunFor(10s);
        return std::ranges::count(AnalyticsEvents(), "Burst");
    };
    EXPECT_EQ(pushAndCount(25), 20);
    // The five left over did not go out by themselves in ten seconds; this push takes them along,
    // so 20 + 5 + 1 = 26.
    EXPECT_EQ(pushAndCount(1), 26);
}

/// Counts frames as the virtual clock does, but lets services use their threads, and leaves them a moment to run.
class ThreadedClock : public VirtualClock {
    // The sleep is in real time and leaves the virtual step as it is.
    double Tick() override {
        std::this_thread::sleep_for(200us);
        return VirtualClock::Tick();
    }
    bool IsVirtual() const override { return false; }
};

class ThreadedAdsTest : public AdsTest {
protected:
    // The base constructor has already set everything up on the virtual clock, so that is shut
    // down first. The engine is then replaced in place, which keeps its address valid for the base
    // class and its destructor, and the platform and the managers are built on it anew.
    ThreadedAdsTest() {
        Quit();
        std::destroy_at(&engine);
        std::construct_at(&engine, std::make_unique<ThreadedClock>(), 1);
        platform.emplace(engine, Options());
        AddManagers();
        AddAdManager();
    }

    /// Runs frames until the answers from other threads have made the condition true. How many frames that takes
    /// depends on the machine and its load, so each call gives up only after two minutes of real time of its own,
    /// which only a hang uses up; a test that waits several times may take that long for each wait.
    bool RunUntilAnswered(const std::function<bool()>& condition) {
        const auto giveUp = std::chrono::steady_clock::now() + 2min;
        while (!condition() && std::chrono::steady_clock::now() < giveUp) engine.RunFrame();
        // Asked once more, so that an answer arriving with the last frame still counts.
        return condition();
    }

    /// Fetches an empty remote document and waits for the network, as `AdsTest::Start` does, but for answers that
    /// come from the fetch's thread and the network's.
    void Start() {
        // Written before the fetch begins, as the fetch's thread may read it at once.
        folder.Write("remote-config.json", "{}");
        remoteConfig->InitializeFirebaseRemoteConfig();
        ASSERT_TRUE(RunUntilAnswered([&] { return remoteConfig->IsRemoteValueFetched(); }));
        ASSERT_TRUE(RunUntilAnswered([&] { return ads->initilizeStatus == mediation::InitilizeStatus::Initilized; }));
    }
};

TEST_F(ThreadedAdsTest, CallbacksFromTheNetworksThreadGrantARewardAndSurviveQuittingWithLoadsInFlight) {
    // A failed assertion inside `Start` leaves only that function; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(Start());
    // Atomic because the network's thread writes it while this one reads. The callback holds a
    // reference to it, so the network must be done with the callback before the test returns.
    std::atomic<bool> cameFromAnotherThread = false;
    // Goes straight to the network, past the manager. The main thread's id is taken here, as the
    // lambda is made.
    const auto probe = Network().LoadBanner(
        "probe", {}, AdPosition::Top,
        [&, main = std::this_thread::get_id()](auto&) { cameFromAnotherThread = std::this_thread::get_id() != main; });
    ads->ShowBanner(BannerType::SmallBannerType, AdPosition::Top);
    ASSERT_TRUE(RunUntilAnswered([&] { return ads->IsRewardedLoaded(RewardedType::rewardedVideo); }));
    EXPECT_TRUE(cameFromAnotherThread);
    ads->ShowRewardedAd(RewardedType::rewardedVideo, Answer());
    Tap("CloseAd");
    ASSERT_TRUE(RunUntilAnswered([&] { return rewards == 1 && AdsOnScreen().size() == 1; }));
    EXPECT_THAT(answers, ElementsAre(true));

    for (int index = 0; index < 200; ++index) {
        // Even rounds are answered at once and odd ones after a second, so quitting after a single
        // frame meets loads that are still pending.
        Network().conditions.latency = index % 2 == 0 ? 0s : 1s;
        ads->LoadAppOpenAd(fmt::format("ca-app-pub-1/open{}.", index));
        ads->LoadNative({}, fmt::format("ca-app-pub-1/native{}.", index));
    }
    RunFrames(1);
    Quit();
}

TEST_F(ThreadedAdsTest, TheWatchdogLogsAMainThreadThatHasStalled) {
    Watchdog::Get().patience = 0.01s;
    Watchdog::Get().SetObserving(true);
    const auto hasBarked = [] { return LogText().find("has not responded") != std::string::npos; };
    // Sleeping without running a frame is the stall itself. The log is polled for up to 3000 x 10
    // ms, or 30 seconds.
    for (int tries = 0; tries < 3000 && !hasBarked(); ++tries) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(hasBarked());
}

}  // namespace
}  // namespace kerbside
