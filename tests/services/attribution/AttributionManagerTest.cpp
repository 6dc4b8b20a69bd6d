/*
 * Checks what the attribution manager forwards, by reading the file of sent events and the log.
 * The manager is created with the fixture, after the engine of the base class is up, so a test can
 * set its fields before the first frame.
 */
#include "services/attribution/AppsFlyerManager.h"
#include "support/ServicesTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class AttributionTest : public ServicesTest {
protected:
    // Names no mediation network, so the one in the expected line is the default.
    static void SendRevenue(double revenue) {
        AppsFlyerManager::SendEvent_AdRevenue({.monetizationNetwork = "Net", .currencyCode = "USD", .revenue = revenue},
                                              {{"placement", "place"}});
    }

    AppsFlyerManager& manager = Object::Create("Attribution").Add<AppsFlyerManager>();
};

TEST_F(AttributionTest, ForwardsRevenueAfterItsFirstSecondAndNeverShowsTheKey) {
    manager.devKey = "SECRET";
    manager.storeName = "shop";
    manager.getConversionData = manager.isTestMode = manager.isDebugLog = true;

    RunFor(0.9s);
    // Comes at 0.9 s, before forwarding begins, and is dropped and not kept for later. The one at
    // 1.1 s goes out.
    SendRevenue(1);
    RunFor(0.2s);
    SendRevenue(0.5);
    RunFrames(1);

    EXPECT_THAT(LinesOf("attribution.jsonl"),
                ElementsAre(R"({"name":"start","params":{"AF_STORE":"shop"}})",
                            R"({"name":"ad_revenue","params":{"monetizationNetwork":"Net","mediationNetwork":)"
                            R"("FirstNetwork","currency":"USD","revenue":0.5,"placement":"place"}})"));
    EXPECT_THAT(LogText(), testing::AllOf(HasSubstr("didReceiveConversionData : "),
                                          HasSubstr("OnInAppResponse, Status Code : 200"), Not(HasSubstr("SECRET"))));
}

TEST_F(AttributionTest, TheRemoteSwitchStopsForwardingButNotTheStart) {
    manager.isDebugLog = true;
    // Fetched before the first second is over, so the switch is off by the time forwarding would
    // begin.
    FetchRemoteValues(R"({"isAppsFlyerEnable": "False"})");
    RunFor(1s);

    SendRevenue(1);
    AppsFlyerManager::SendEvent("event", {});

    EXPECT_THAT(LinesOf("attribution.jsonl"), ElementsAre(R"({"name":"start","params":{}})"));
    // The log is on, but getConversionData was not set, so no conversion data may arrive.
    EXPECT_THAT(LogText(), Not(HasSubstr("didReceiveConversionData")));
}

}  // namespace
}  // namespace kerbside
