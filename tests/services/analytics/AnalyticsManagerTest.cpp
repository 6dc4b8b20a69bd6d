/*
 * Checks how analytics events are held back until the service is ready and in what order they then
 * leave. The tests send events before, during and after initialization and read what was written
 * to the event file. Running a frame or some seconds is what lets initialization proceed between
 * the sends.
 */
#include "platform/Device.h"
#include "support/ServicesTest.h"

namespace kerbside {
namespace {

using AnalyticsTest = ServicesTest;
using Analytics = FirebaseAnalyticsManager;
using testing::ElementsAre;

TEST_F(AnalyticsTest, EarlyEventsGoOutGroupedByFormAndLaterOnesAtOnce) {
    // Held events leave by form, whatever the order of the calls: bare names, then single pairs,
    // then dictionaries. A parameter array sent this early is dropped.
    Analytics::SendAnalytics("map", Analytics::Dictionary{{"Mode", "easy"}, {"Health", 80}});
    Analytics::SendAnalytics("first");
    Analytics::SendAnalytics("pair", "Level", "3");
    Analytics::SendAnalytics("lost", Analytics::Parameters{{"value", 1}});
    Analytics::SendAnalytics("second");
    EXPECT_THAT(AnalyticsEvents(), ElementsAre());

    RunFrames(1);
    // No frame runs after this, so both events must be written within their calls. An array keeps
    // its numbers, whereas the dictionary above turned 80 into text.
    Analytics::SendAnalytics("array", Analytics::Parameters{{"value", 0.5}, {"count", 2}, {"text", "2"}});
    Analytics::SendAnalytics("last");

    EXPECT_THAT(LinesOf("analytics.jsonl"),
                ElementsAre(R"({"name":"first","params":{}})", R"({"name":"second","params":{}})",
                            R"({"name":"pair","params":{"Level":"3"}})",
                            R"({"name":"map","params":{"Mode":"easy","Health":"80"}})",
                            R"({"name":"array","params":{"value":0.5,"count":2,"text":"2"}})",
                            R"({"name":"last","params":{}})"));
}

TEST_F(AnalyticsTest, EventsWaitThroughOfflineSpellsAndFailedChecks) {
    Device::Get().isReachable = false;
    Analytics::SendAnalytics("offline");
    RunFor(1s);
    Device::Get().isReachable = true;
    // The network is back, but the failed check alone must now keep both events waiting.
    DependencyCheck::Get().status = DependencyCheck::Status::UnavailableDisabled;
    Analytics::SendAnalytics("refused");
    RunFor(1s);
    EXPECT_THAT(AnalyticsEvents(), ElementsAre());

    DependencyCheck::Get().status = DependencyCheck::Status::Available;
    Analytics::SendAnalytics("online");
    RunFrames(1);

    EXPECT_THAT(AnalyticsEvents(), ElementsAre("offline", "refused", "online"));
}

TEST_F(AnalyticsTest, AnEventSentWhileRemoteConfigurationStartsFollowsTheNextOne) {
    remoteConfig->InitializeFirebaseRemoteConfig();
    RunFrames(1);
    // An assertion that ends the test, since holding an event means something else before
    // initialization.
    ASSERT_TRUE(analytics->IsFirebaseInitialized());

    Analytics::SendAnalytics("held");
    RunFor(1s);
    Analytics::SendAnalytics("next");

    // Time alone does not release the held event, or it would come first. The next send writes its
    // own event and then the one that was waiting.
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("next", "held"));
}

}  // namespace
}  // namespace kerbside
