/*
 * Launches, quits and relaunches the platform on a temporary data folder to check the folder's
 * lock, the merging and refusal of settings, and the memory report. The fixture has a copy running
 * when a test begins, so tests that need the folder free call Quit first.
 */
#include "support/PlatformTest.h"

#include "platform/AppSettings.h"
#include "platform/DataFolderLock.h"
#include "platform/Device.h"

namespace kerbside {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

auto FailsWith(auto message) {
    return testing::ThrowsMessage<std::runtime_error>(message);
}

TEST_F(PlatformTest, ASecondCopyIsKeptOutUntilTheFirstQuits) {
    // The lock is released as the lambda ends, so a successful try leaves nothing held.
    const auto secondCopy = [&] { DataFolderLock lock(folder.Path()); };
    EXPECT_THAT(secondCopy, FailsWith(HasSubstr("Another copy")));
    Quit();
    EXPECT_NO_THROW(secondCopy());
}

TEST_F(PlatformTest, AFolderThatCannotBeMadeIsRefusedByName) {
    Quit();
    // A plain file stands where a parent folder is needed, so the folder cannot be made whatever
    // the permissions.
    folder.Write("file", "");
    EXPECT_THAT([&] { Platform(engine, {folder / "file/data"}); },
                FailsWith(AllOf(HasSubstr("Cannot write to the data folder"), HasSubstr("file/data"))));
}

TEST_F(PlatformTest, TheDataFoldersSettingsOverrideOnlyWhatTheyName) {
    // Only debugLog is named, so the address beside it must keep its default. The key "a.b" has a
    // dot of its own and must not be split like a path.
    folder.Write("settings.json", R"({"remoteConfig": {"debugLog": true}, "extra": {"tokens": {"a.b": "x"}}})");
    Relaunch();

    EXPECT_TRUE(AppSettings::Bool("remoteConfig.debugLog"));
    EXPECT_EQ(AppSettings::Text("remoteConfig.address"), "remote-config.json");
    EXPECT_THAT(AppSettings::Texts("extra.tokens"), testing::ElementsAre(testing::Pair("a.b", "x")));
    EXPECT_EQ(AppSettings::Int("no.such.setting", 4), 4);
}

TEST_F(PlatformTest, BadSettingsAreRefusedWithoutQuotingASecret) {
    // The first document breaks off inside the secret, where a parser's message might quote it.
    // 4294967296 is 2 to the power 32, which would become 0 if cut to 32 bits; as the second item
    // it is reported as list.1.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"attribution\": {\"developerKey\": \"SECRET", "malformed JSON on line 2"},
        {R"({"attribution": {"testMode": "SECRET"}})", "attribution.testMode: expected a value of type boolean"},
        {R"(["SECRET"])", "expected an object"},
        {R"({"ads": {"latency": 1e39}})", "ads.latency: a number is out of range"},
        {R"({"ads": {"retries": 99999999999}})", "ads.retries: a number is out of range"},
        {R"({"extra": {"list": [1, 4294967296]}})", "extra.list.1: a number is out of range"},
    };
    for (const auto& [content, problem] : cases) {
        folder.Write("settings.json", content);
        EXPECT_THAT([&] { Relaunch(); },
                    FailsWith(AllOf(HasSubstr("settings.json: " + problem), Not(HasSubstr("SECRET")))));
    }
}

TEST_F(PlatformTest, AvailableMemoryComesFromTheMemoryReport) {
    EXPECT_GT(Device::AvailableMemoryKb(), 0);
    EXPECT_LE(Device::AvailableMemoryKb(), Device::Get().memoryMb * 1024);

    Device::Get().memoryReport = folder / "meminfo";
    // A report that does not exist gives no value, not zero.
    EXPECT_EQ(Device::AvailableMemoryKb(), std::nullopt);
    folder.Write("meminfo", "MemTotal:  900 kB\nMemAvailable:     345 kB\nBuffers: 7 kB\n");
    // The file is read again on each call, and the number comes from the MemAvailable line, not
    // the first one.
    EXPECT_EQ(Device::AvailableMemoryKb(), 345);
}

}  // namespace
}  // namespace kerbside
