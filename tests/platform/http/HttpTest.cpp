/*
 * Sends real requests through Http::Send to a loopback server and checks the response, the error
 * text, the files left on disk and the number of frames a call takes. The fixture runs frames
 * until a call is done, so its tests read like blocking fetches. The last two tests build an
 * Engine and a Platform of their own, to choose the clock and the server patience themselves.
 */
#include "platform/http/Http.h"

#include "engine/core/Assets.h"
#include "platform/Device.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class HttpTest : public PlatformTest {
protected:
    // Send only starts the call, and frames must run for it to end. The check on RunUntil does not
    // stop the test, so after a failed wait the response is returned as it stands.
    HttpResponse Fetch(HttpRequest request) {
        const auto call = Http::Send(std::move(request));
        EXPECT_TRUE(RunUntil([&] { return call->isDone; }));
        return call->response;
    }

    std::int64_t FramesFor(HttpRequest request) {
        const std::int64_t start = Time::FrameCount();
        Fetch(std::move(request));
        return Time::FrameCount() - start;
    }

    LoopbackServer server;
};

TEST_F(HttpTest, PostsAFormWithItsHeaders) {
    // No method is given, so the form alone makes this a POST. The second value holds the
    // characters that separate or replace others in form encoding; left unescaped, it would arrive
    // split or altered.
    const HttpResponse response = Fetch({.url = server.Serve("/ads", {"thanks"}),
                                         .headers = {{"Authorization", "Bearer abc"}},
                                         .form = {{"empty", ""}, {"name", "a&b=c d+"}}});

    EXPECT_TRUE(response.IsOk());
    EXPECT_EQ(response.body, "thanks");
    const LoopbackServer::Request request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("Authorization"), "Bearer abc");
    EXPECT_THAT(request.form, ElementsAre(Pair("empty", ""), Pair("name", "a&b=c d+")));
}

TEST_F(HttpTest, ADownloadAppearsWholeOrNotAtAll) {
    const std::string video(300000, 'v');
    server.Serve("/video", {video});
    const std::string url = server.Serve("/moved", {.status = 302, .location = "/video"});
    std::filesystem::create_directory(folder / "videos");
    const std::filesystem::path file = folder / "videos/a.mp4";

    // The limit is 299999 bytes for a body of 300000, and it must hold for the target of the
    // redirection too.
    EXPECT_THAT(Fetch({.url = url, .saveTo = file, .maxBytes = video.size() - 1}).error, HasSubstr("larger than"));
    EXPECT_FALSE(Fetch({.url = server.Url("/missing"), .saveTo = file}).IsOk());
    // The folder was created empty for this test, so a partial or temporary file left in it by
    // either failure would show here.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "videos"));

    // A body of exactly maxBytes is still accepted.
    EXPECT_TRUE(Fetch({.url = url, .saveTo = file, .maxBytes = video.size()}).IsOk());
    EXPECT_TRUE(ReadFile(file) == video);
}

TEST_F(HttpTest, ReadsALocalFileOnlyWhenAllowedAndNeverByRedirection) {
    // The space and the # have to be escaped by FileUrl, as a bare # would start a fragment and
    // cut the path short.
    folder.Write("page #1.html", "<p>");
    const std::string url = Http::FileUrl(folder / "page #1.html");
    const std::string redirection = server.Serve("/", {.status = 302, .location = url});

    EXPECT_FALSE(Fetch({.url = url}).IsOk());
    // The permission covers the address that was asked for, not one that a server points to.
    EXPECT_FALSE(Fetch({.url = redirection, .allowLocalFile = true}).IsOk());
    Device::Get().isReachable = false;
    EXPECT_EQ(Fetch({.url = url, .allowLocalFile = true}).body, "<p>");
}

TEST_F(HttpTest, NothingIsSentToAServerWhoseCertificateIsNotTrusted) {
    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);

    EXPECT_THAT(Fetch({.url = impostor.Serve("/", {"secret"})}).error, HasSubstr("certificate"));
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(HttpTest, NothingIsSentOfflineOrWithAForgedHeader) {
    const std::string url = server.Serve("/", {});

    // The line break would end header A and smuggle in a second header, C. This case comes before
    // the device goes offline, or its failure would prove nothing about headers.
    EXPECT_FALSE(Fetch({.url = url, .headers = {{"A", "b\r\nC: d"}}}).IsOk());
    Device::Get().isReachable = false;
    EXPECT_FALSE(Fetch({.url = url}).IsOk());
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(HttpTest, UnderTheVirtualClockEveryOutcomeHasItsFixedFrame) {
    // A refused connection sets the measure: a body of 4 MiB and a slow answer must take the same
    // number of frames, however long they really last.
    const std::int64_t usual = FramesFor({.url = LoopbackServer::RefusingUrl()});

    EXPECT_EQ(FramesFor({.url = server.Serve("/large", {std::string(4 << 20, 'x')})}), usual);
    const Seconds longerThanAPlayerWaits = *PlatformOptions().serverPatience + 0.5s;
    EXPECT_EQ(FramesFor({.url = server.Serve("/slow", {.delay = longerThanAPlayerWaits})}), usual);
    // Here the time-out decides instead: one virtual second is framesPerSecond frames.
    EXPECT_EQ(FramesFor({.url = server.Serve("/hangs", {.hangs = true}), .timeout = 1s}), Clock::framesPerSecond);
}

TEST(HttpForAScriptedPlayerTest, AServerThatOutlastsThePatienceIsGivenUpAndEndsAtTheTimeOut) {
    LoopbackServer server;
    const TemporaryFolder folder;
    Engine engine(std::make_unique<VirtualClock>(), 1);
    const Platform platform(engine, {.dataFolder = folder.Path(), .serverPatience = 0.1s});
    const auto call = Http::Send({.url = server.Serve("/", {.hangs = true}), .timeout = 1h});

    const std::int64_t start = Time::FrameCount();
    while (!call->isDone) engine.RunFrame();

    EXPECT_TRUE(call->response.isTimedOut);
    // The hour is counted in frames, 3600 s times framesPerSecond, so giving up on the server
    // after 0.1 s must not end the call any sooner.
    EXPECT_EQ(Time::FrameCount() - start, 3600 * Clock::framesPerSecond);
}

TEST(HttpOnTheWallClockTest, FramesGoOnWhileAServerHangsAndQuittingAbandonsIt) {
    LoopbackServer server;
    const TemporaryFolder folder;
    Engine engine(std::make_unique<SystemClock>(), 1);
    const Platform platform(engine, {folder.Path()});
    const std::string url = server.Serve("/", {.hangs = true});
    // This call is still pending, with nearly 24 h left, when the test returns, so destroying the
    // platform must not wait for it. The server is declared first and therefore outlives both.
    const auto patient = Http::Send({.url = url, .timeout = 24h});
    const auto hasty = Http::Send({.url = url, .timeout = 0.1s});

    while (!hasty->isDone) engine.RunFrame();

    EXPECT_THAT(hasty->response.error, HasSubstr("Timeout"));
    EXPECT_FALSE(patient->isDone);
}

}  // namespace
}  // namespace kerbside
