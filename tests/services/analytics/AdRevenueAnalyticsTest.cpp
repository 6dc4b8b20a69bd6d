/*
 * Checks the context that ad events carry and the choice of ad identifiers by that same context.
 * SetData records screen, button, mode and level in static state, which the events then report and
 * against which GetAdIDsList matches the entries of received documents. The order of calls within
 * a test therefore matters, and the expected values have to be read as the sum of the calls before
 * them. Launches are simulated to move the session and retention buckets on.
 */
#include "services/analytics/AdRevenueAnalytics.h"

#include "engine/core/Scenes.h"
#include "engine/core/Table.h"
#include "platform/Preferences.h"
#include "support/ServicesTest.h"

namespace kerbside {
namespace {

using Revenue = AdRevenueAnalytics;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class AdRevenueTest : public ServicesTest {
protected:
    void Start(std::string_view remoteValues = "{}") {
        Object::Create("AdRevenue").Add<Revenue>().isDebugLog = true;
        FetchRemoteValues(remoteValues);
    }

    /// The buckets that a launch at that time sends.
    std::string BucketsOfLaunch(DateTime now) {
        Relaunch(now);
        AddManagers();
        Start();
        Revenue::SetData(AdType::AppOpen, ScreenName::Splash);
        const Table params = Table::Parse(LinesOf("analytics.jsonl").back(), "event")["params"];
        return params["SessionCount"].Text() + " " + params["UserRetention"].Text();
    }

    /// What the ad manager is handed for a document.
    Revenue::AdIDs Receive(std::string_view document, AdType adType = AdType::Rewarded) {
        Revenue::AdIDs handed;
        Revenue::adIDsReceived.Connect(*analytics, [&](const Revenue::AdIDs& ids, AdType) { handed = ids; });
        Revenue::ReceiveAdsDataFromJSON(document, adType);
        Revenue::adIDsReceived.Disconnect(*analytics);
        return handed;
    }
};

TEST_F(AdRevenueTest, EventsCarryTheRecordedContext) {
    Start();
    // The button is recorded but missing from the first event expected below; only the rewarded
    // one reports a ButtonClick.
    Revenue::SetData(AdType::Interstitial, ScreenName::Pause, ButtonName::SkipLevel);
    Scenes::Register("3D", [] {});
    Scenes::Load("3D");
    RunFrames(1);
    // Mode and level send no event of their own, so the four lines below come from the two ad
    // contexts and the two explicit sends.
    Revenue::SetData(ModeName::Easy, 4);
    Revenue::SetData(AdType::Rewarded, ScreenName::Store, ButtonName::GetFreeCoin);
    // Clears mode and level, but the scene stays, as the last two events show.
    Revenue::ResetData_ModeAndLevels();
    // The native has no screen recorded, so it reports NotDefine and not the rewarded ad's Store.
    // The empty parameter and the undefined status are left out, and the text 12 gets a prefix, as
    // does the scene 3D.
    Revenue::SendRevenueAnalytics(AdType::Native, Revenue::AdRevenueEventType::Ad_Rev_General,
                                  {{"AdUnitID", "12"}, {"Empty", ""}}, 0.002, Revenue::Status::NotDefine);
    Revenue::SendUserProgressionAnalytics(ScreenName::Garage, ButtonName::NotDefine, {});

    const std::string buckets = R"("SessionCount":"S1","UserRetention":"D0")";
    EXPECT_THAT(
        LinesOf("analytics.jsonl"),
        ElementsAre(
            R"({"name":"Ad_Rev_Progression","params":{"AdType":"Interstitial","ScreenName":"Pause",)" + buckets +
                R"(,"Status":"ShowCall"}})",
            R"({"name":"Ad_Rev_Progression","params":{"AdType":"Rewarded","ScreenName":"Store",)"
            R"("ButtonClick":"GetFreeCoin","ModeName":"Easy","LevelNumber":"value_4","SceneName":"string_3D",)" +
                buckets + R"(,"Status":"ShowCall"}})",
            R"({"name":"Ad_Rev_General","params":{"AdType":"Native","ScreenName":"NotDefine",)"
            R"("SceneName":"string_3D",)" +
                buckets + R"(,"AdUnitID":"string_12","value":0.002}})",
            R"({"name":"User_Progression","params":{"ScreenName":"Garage","ButtonClick":"NotDefine",)"
            R"("SceneName":"string_3D",)" +
                buckets + "}}"));
}

TEST_F(AdRevenueTest, TheBucketsAdvanceOverRelaunches) {
    std::vector<std::string> sent;
    // The first launch is at nine in the morning.
    for (const auto later : {0h, 14h, 16h, 48h, 49h, 50h, 720h}) {
        sent.push_back(BucketsOfLaunch(VirtualClock::defaultStart + later));
    }
    EXPECT_THAT(sent, ElementsAre("S1 D0", "S2 D0", "S3 D1", "S4 D2", "S5 D2", "SA D2", "SA D30"));
    EXPECT_EQ(Preferences::GetString("InstallDate"), "2026-01-31");

    // Neither value can be read as a bucket or a date, so both counts start over, although the app
    // was installed long before.
    Preferences::SetString("sessionCountAdRevenue", "S9");
    Preferences::SetString("InstallDate", "yesterday");
    EXPECT_EQ(BucketsOfLaunch(VirtualClock::defaultStart + 48h), "S1 D0");
}

TEST_F(AdRevenueTest, TheFirstEntryThatAcceptsTheContextGivesTheIdentifiers) {
    Start();
    // No entry fits yet: the screen is unknown, this is session S1 on day D0, the scene is not
    // loaded, and neither a Store visit nor a mode has been recorded. The listener still gets all
    // identifiers, each once and in order of appearance.
    EXPECT_THAT(Receive(R"({"adType": 5, "ReceiveData": [
        {"IDs": ["never"], "screenName": ["Nowhere"]},
        {"IDs": ["never"], "sessionCount": ["S2"]},
        {"IDs": ["never"], "userRetention": ["D1"]},
        {"IDs": ["never"], "sceneName": ["CityDay"]},
        {"IDs": ["coins", "coins"], "screenName": ["Fail", "Store"], "buttonName": ["GetFreeCoin"]},
        {"IDs": ["early"], "modeName": ["Easy"], "levelNumber": [1, 2], "sessionCount": ["S1"]}]})"),
                ElementsAre("never", "coins", "early"));
    EXPECT_THAT(LogText(), HasSubstr("\nScreenName :\nNowhere (Not Found)\n"));
    EXPECT_EQ(Revenue::GetAdIDsList(AdType::Rewarded), std::nullopt);
    // Adds to the earlier entries and does not replace them. Having no conditions, this one
    // accepts any context, but it comes last and so serves as the fallback.
    Receive(R"({"ReceiveData": [{"IDs": ["any"]}]})");
    const auto chosen = [] { return Revenue::GetAdIDsList(AdType::Rewarded); };

    // The mode alone is not enough for the early entry, which also wants level 1 or 2.
    Revenue::SetData(ModeName::Easy);
    EXPECT_THAT(chosen(), Optional(ElementsAre("any")));
    Revenue::SetData(2);
    EXPECT_THAT(chosen(), Optional(ElementsAre("early")));
    // The early entry still fits, but the coins entry stands before it in the document.
    Revenue::SetData(AdType::Rewarded, ScreenName::Store, ButtonName::GetFreeCoin);
    EXPECT_THAT(chosen(), Optional(ElementsAre("coins")));
    // Leaving out the button clears the recorded one, which rules out coins; the mode Hard then
    // rules out early.
    Revenue::SetData(AdType::Rewarded, ScreenName::Store);
    Revenue::SetData(ModeName::Hard);
    EXPECT_THAT(chosen(), Optional(ElementsAre("any")));
    // Entries are kept for each ad type, so the fallback for rewarded ads does not serve
    // interstitials.
    EXPECT_EQ(Revenue::GetAdIDsList(AdType::Interstitial), std::nullopt);
}

TEST_F(AdRevenueTest, TheRemoteSwitchKeepsRepeatedIdentifiers) {
    Start(R"({"isUniqueIDsOnly_AdRevAnalytics": "False"})");
    EXPECT_THAT(Receive(R"({"ReceiveData": [{"IDs": ["A", "B"]}, {"IDs": ["A"]}]})"), ElementsAre("A", "B", "A"));
}

TEST_F(AdRevenueTest, AFaultyDocumentIsIgnoredWhole) {
    Start();
    // In the second and third documents a good entry comes first, and it must not survive the bad
    // one after it. The fourth lacks its closing brackets.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Result EmptyOrNull"},
        {R"({"ReceiveData": [{"IDs": ["A"]}, {"IDs": []}]})", "No Ad ID's Found."},
        {R"({"ReceiveData": [{"IDs": ["A"]}, {"IDs": 5}]})", "Invalid Data Found.\nAdType :Rewarded"},
        {R"({"ReceiveData": [{"IDs": ["A"]})", "Invalid Data Found.\nAdType :Rewarded"},
    };
    for (const auto& [document, line] : cases) {
        Log::Clear();
        EXPECT_THAT(Receive(document), ElementsAre());
        EXPECT_THAT(LogText(), HasSubstr(line));
        EXPECT_EQ(Revenue::GetAdIDsList(AdType::Rewarded), std::nullopt);
    }
}

}  // namespace
}  // namespace kerbside
