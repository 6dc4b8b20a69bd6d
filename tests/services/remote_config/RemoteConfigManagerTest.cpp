/*
 * Drives the remote configuration from its first read to the completed fetch, and checks which
 * value a read gives at each stage. Reading is not passive: the first read starts initialization,
 * and defaults are served until fetched values take over. A failed fetch leaves those defaults in
 * place. The order of calls matters, because the address must be set before the first read, and
 * analytics shares the start-up with the configuration.
 */
#include "platform/AppSettings.h"
#include "platform/Device.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace kerbside {
namespace {

using Manager = RemoteConfigManager_Firebase;
using testing::ElementsAre;
using testing::HasSubstr;

class RemoteConfigTest : public ServicesTest {
protected:
    static void FetchFrom(const std::string& url) {
        AppSettings::Override(fmt::format(R"({{"remoteConfig": {{"address": "{}"}}}})", url));
    }

    static void ExpectDefaults() {
        // These two reads can also start the initialization, so tests use them as a trigger as
        // well as a check.
        EXPECT_TRUE(RemoteBool(RemoteKey::Bus_Repair));
        EXPECT_EQ(RemoteInt(RemoteKey::BackClickAd), 12);
    }

    /// Runs until the condition holds and gives the real time that took.
    float SecondsUntil(const std::function<bool()>& condition) {
        const float start = Time::RealNow();
        // A condition that is never met is recorded as a failure, and the time waited is still
        // returned.
        EXPECT_TRUE(RunUntil(condition));
        return Time::RealNow() - start;
    }

    LoopbackServer server;
};

TEST_F(RemoteConfigTest, AServersValuesOverrideTheDefaultsAndRaiseBothEventsOnTime) {
    FetchFrom(server.Serve("/", {R"({"Bus_Repair": "False", "Rate": 0.25, "Flag": true, "Doc": "{\"a\": 1}"})"}));
    bool isAnnounced = false;
    bool isComplete = false;
    remoteConfig->onFirebaseInitilizedEvent.Connect([&] { isAnnounced = true; });
    // The flag is still false while the event is being raised and turns true only afterwards. If
    // it were set first, isComplete would stay false and the wait below would fail.
    remoteConfig->FetchCompleteEvent.Connect([&] { isComplete = !remoteConfig->IsRemoteValueFetched(); });
    Time::SetScale(0);

    ExpectDefaults();
    SecondsUntil([&] { return remoteConfig->IsFirebaseInitilized(); });
    // Each wait starts where the previous one ended, so these are the gaps between stages. Game
    // time is stopped, so the delays must run in real time.
    EXPECT_NEAR(SecondsUntil([] { return !RemoteBool(RemoteKey::Bus_Repair); }), 0.35f, 0.05f);
    EXPECT_NEAR(SecondsUntil([&] { return isAnnounced; }), 0.11f, 0.03f);
    EXPECT_NEAR(SecondsUntil([&] { return isComplete; }), 0.3f, 0.02f);

    EXPECT_TRUE(remoteConfig->IsRemoteValueFetched());
    // The key is absent from the document, so its default survives next to the fetched values.
    EXPECT_EQ(RemoteInt(RemoteKey::BackClickAd), 12);
    EXPECT_EQ(RemoteDouble("Rate"), 0.25);
    EXPECT_TRUE(RemoteBool("Flag"));
    EXPECT_EQ(remoteConfig->GetRemoteConfig("Doc"), R"({"a": 1})");
    // The waits above read a value over and over, yet only one request went out.
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(RemoteConfigTest, ANestedValueReadsAsItsTextAndANullLeavesTheDefault) {
    FetchRemoteValues(R"({"Doc": {"IDs": ["a", "b"]}, "List": [1, 2], "BackClickAd": null, "Nothing": null})");

    // Objects and lists come back as compact JSON text without the spaces of the source. A null
    // counts as no value: BackClickAd keeps its default 12 and "Nothing" does not exist.
    EXPECT_EQ(RemoteText("Doc"), R"({"IDs":["a","b"]})");
    EXPECT_EQ(RemoteText("List"), "[1,2]");
    EXPECT_FALSE(remoteConfig->HasRemoteConfigValue("Nothing"));
    ExpectDefaults();
}

TEST_F(RemoteConfigTest, AnyFailedFetchIsLoggedAndLeavesTheDefaults) {
    // Starts with a changed Bus_Repair, so applying even the readable beginning of a rejected
    // document would show up in ExpectDefaults.
    const std::string opening = R"({"Bus_Repair": "False", "More": )";
    const std::string urls[] = {
        server.Serve("/malformed", {opening}),
        server.Serve("/huge", {opening + '"' + std::string(2 << 20, 'x') + "\"}"}),
        server.Serve("/deep", {opening + std::string(200000, '[') + std::string(200000, ']') + "}"}),
        server.Serve("/list", {"[]"}),
        server.Serve("/error", {opening + "1}", 500}),
        server.Serve("/hangs", {.hangs = true}),
        LoopbackServer::RefusingUrl(),
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        // Starts afresh for each address, since a manager that has already tried would carry its
        // state into the next case. The address is set after the relaunch and before
        // initialization.
        Relaunch();
        AddManagers();
        FetchFrom(url);
        remoteConfig->isDebugLog = true;
        remoteConfig->FetchCompleteEvent.Connect([] { ADD_FAILURE() << "the fetch counted as complete"; });
        remoteConfig->InitializeFirebaseRemoteConfig();
        // Must outlast the wait for the server that hangs, or its failure would not be logged yet.
        RunFor(20s);

        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("<color=olive>RemoteConfig Log :</color> Fetch failed: ")));
        EXPECT_FALSE(remoteConfig->IsRemoteValueFetched());
        ExpectDefaults();
    }
}

TEST_F(RemoteConfigTest, OfflineOrAfterAFailedCheckOnlyTheNextReadTriesAgain) {
    Device::Get().isReachable = false;
    ExpectDefaults();
    RunFor(2s);
    // Being offline does not count as a failure: the status stays None, so a later read can start
    // normally.
    EXPECT_EQ(Manager::initilizeStatus, Manager::InitilizeStatus::None);

    Device::Get().isReachable = true;
    DependencyCheck::Get().status = DependencyCheck::Status::UnavailableMissing;
    ExpectDefaults();
    // Put back before any frame runs. The status below is still Failed, so the check's answer was
    // taken at the read and nothing tries again by itself.
    DependencyCheck::Get().status = DependencyCheck::Status::Available;
    RunFor(2s);
    EXPECT_EQ(Manager::initilizeStatus, Manager::InitilizeStatus::Failed);

    EXPECT_EQ(RemoteText("NoSuchKey"), "");
    RunFor(2s);
    EXPECT_TRUE(remoteConfig->IsRemoteValueFetched()) << "no document is an empty, successful fetch";
    EXPECT_TRUE(analytics->IsFirebaseInitialized());
}

TEST_F(RemoteConfigTest, StartedByAnalyticsAndReadMeanwhileItStillFetchesOnce) {
    int completions = 0;
    remoteConfig->FetchCompleteEvent.Connect([&] { ++completions; });
    FirebaseAnalyticsManager::SendAnalytics("first");

    for (int frame = 0; frame < 120; ++frame) {
        // Reads in each of the 120 frames while the fetch is under way; none of them may start a
        // second one.
        ExpectDefaults();
        RunFrames(1);
    }

    EXPECT_EQ(completions, 1);
}

TEST_F(RemoteConfigTest, WhileTheAnalyticsWrapperChecksItsDependenciesReadsComeFromTheDefaults) {
    analytics->Owner().DestroyNow();
    FetchRemoteValues(R"({"Bus_Repair": "False", "Remote": "yes"})");
    // Set right after adding, before a frame can start the manager by itself. SendAnalytics then
    // starts its dependency check, and until that ends even values already fetched are withheld.
    Object::Create("Analytics").Add<FirebaseAnalyticsManager>().isAutoInitilized = false;
    FirebaseAnalyticsManager::SendAnalytics("late");

    ExpectDefaults();
    EXPECT_FALSE(remoteConfig->HasRemoteConfigValue("Remote"));
    RunFrames(1);
    EXPECT_FALSE(RemoteBool(RemoteKey::Bus_Repair));
    EXPECT_EQ(RemoteText("Remote"), "yes");
    // The event sent during the check was kept and delivered afterwards.
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("late"));
}

TEST_F(RemoteConfigTest, ARegisteredDefaultNeverReplacesOneAndPlaceholdersAreSkipped) {
    // An existing default wins over a registered one, so 12 stays. Registering a new key works
    // only before the fetch: "Early" is readable, "Late" is not.
    remoteConfig->AddRemoteConfig(RemoteKey::BackClickAd, "1");
    remoteConfig->AddRemoteConfig("Early", "yes");
    FetchRemoteValues();
    remoteConfig->AddRemoteConfig("Late", "yes");

    ExpectDefaults();
    EXPECT_EQ(RemoteText("Early"), "yes");
    for (const char* key : {"Other", " ", "Late"}) EXPECT_FALSE(remoteConfig->HasRemoteConfigValue(key)) << key;
}

TEST_F(RemoteConfigTest, AMismatchedTagOrAnUnconvertibleValueReadsAsEmpty) {
    FetchRemoteValues(R"({"Count": "12abc", "Large": "99999999999"})");
    remoteConfig->isDebugLog = true;
    // Starts at 7, so that the 0 expected below proves that the failed read wrote to it.
    std::int64_t number = 7;

    std::int64_t repair = 7;

    remoteConfig->GetRemoteConfig(RemoteKey::BackClickAd, Manager::RemoteConfig_Type::Double, number);
    // The tag fits the type here, but the switch's text is no number.
    remoteConfig->GetRemoteConfig(RemoteKey::Bus_Repair, Manager::RemoteConfig_Type::Long, repair);

    EXPECT_EQ(number, 0);
    EXPECT_EQ(repair, 0);
    EXPECT_THAT(LogText(), HasSubstr("GetValue : Type(Int64), Key :(BackClickAd), Value (0)"));
    // "12abc" is rejected as a whole and not read as 12. A number that is too large is clamped to
    // INT_MAX instead, without an error, and a missing key reads as false, also without one.
    EXPECT_EQ(RemoteInt("Count"), 0);
    EXPECT_FALSE(RemoteBool("Missing"));
    EXPECT_EQ(RemoteInt("Large"), INT_MAX);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("No Such RemoteConfig Type (Double) Defined."),
                            HasSubstr("Exception : (Bus_Repair), Error :"), HasSubstr("Exception : (Count), Error :")));
}

TEST(RemoteValueTest, OnlyTheWordsOfASwitchReadAsOne) {
    // Surrounding white space and case are ignored.
    const std::pair<std::string, bool> switches[] = {{" True\n", true}, {"1", true}, {"fALSE", false}, {"0", false}};
    for (const auto& [text, isOn] : switches) {
        EXPECT_EQ((RemoteValue{text, RemoteValue::Source::Remote}.AsBoolean()), isOn) << text;
    }

    // The explicit length carries the zero byte into the text, where a comparison that stopped at
    // it would see "True". The match covers the whole text, so "Truest" fails too, and empty text
    // throws instead of reading as false.
    const std::string others[] = {std::string("True\0 or not", 11), "Truest", "yes", ""};
    for (const std::string& text : others) {
        EXPECT_THROW((RemoteValue{text, RemoteValue::Source::Remote}.AsBoolean()), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace kerbside
