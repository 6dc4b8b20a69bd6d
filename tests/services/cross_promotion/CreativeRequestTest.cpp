/*
 * Covers the one request that asks the service for its list: its form and token, the conditions
 * under which it is not sent, retries, redirects and replies that cannot be used. The server
 * records what it was asked, and the analytics events show how the client judged the answer. No
 * picture event after an error means that nothing was downloaded from a rejected list.
 */
#include "services/cross_promotion/CrossPromotionTest.h"

namespace kerbside::UTM {
namespace {

using namespace testing;
using Ending = LoopbackServer::Ending;

using CreativeRequest = CrossPromotionTest;

TEST_F(CreativeRequest, PostsTheFormWithTheAccountsToken) {
    server.Serve(server.listPath, {"{}"});
    Fetch();
    ASSERT_THAT(server.Requests(), SizeIs(1));
    const LoopbackServer::Request asked = server.Requests()[0];
    EXPECT_EQ(asked.method, "POST");
    EXPECT_EQ(asked.headers.at("Authorization"), std::string("Bearer ") + server.token);
    EXPECT_THAT(asked.form, UnorderedElementsAre(Pair("package", "com.kerbside.game"), Pair("header", "0"),
                                                 Pair("utm_format", "1"), Pair("is_video", "1")));
    EXPECT_THAT(TakeEvents(), ElementsAre("UTM_ServerRequest_Send", "UTM_ServerRequest_Successful"));

    request.userAccount = UTM_Class::User_Account{9};
    Fetch();
    // Indexing a missing header gives empty text, so this passes when no Authorization header was
    // sent. The request itself still goes out for this account.
    EXPECT_EQ(server.Requests().at(1).headers["Authorization"], "");
}

TEST_F(CreativeRequest, AsksNothingOfflineShortOfMemoryOrWithoutAnAddress) {
    Device::Get().isReachable = false;
    Fetch();
    Device::Get().isReachable = true;
    // One kilobyte short of 401 MB. It counts as 400 whole megabytes and is too little, while
    // exactly 401 x 1024 below is enough. Each obstacle is lifted before the next, so each is
    // tested alone.
    Device::Get().fixedAvailableMemoryKb = 400 * 1024 + 1023;
    Fetch();
    Device::Get().fixedAvailableMemoryKb = 401 * 1024;
    AppSettings::Override(R"({"crossPromotion": {"address": ""}})");
    Fetch();
    EXPECT_THAT(TakeEvents(), IsEmpty());

    AppSettings::Override(server.Settings());
    Fetch();
    // Counts the whole test, so the three earlier fetches reached the server not even once.
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(CreativeRequest, TriesAnUnreachableServiceSixTimes) {
    AppSettings::Override(fmt::format(R"({{"crossPromotion": {{"address": "{}"}}}})", server.RefusingUrl()));
    request.debugLog = true;
    Fetch();
    const Texts events = TakeEvents();
    ASSERT_THAT(events, SizeIs(7));
    // Six attempts but one final error event, seven in all; the log gets an error for each
    // attempt.
    EXPECT_EQ(std::ranges::count(events, "UTM_ServerRequest_Send"), 6);
    EXPECT_THAT(events.back(), StartsWith("UTM_ServerRequest_Error error="));
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(6), Contains(HasSubstr("(retry - 6 time(s))"))));
}

TEST_F(CreativeRequest, TheTokenReachesNoOtherServerAndNoLog) {
    PromotionServer other;
    request.debugLog = request.debugAnalytics = true;
    // The secret is what follows the bar. Without a bar, npos + 1 wraps to 0 and the whole token
    // counts as secret.
    const std::string token = server.token, secret = token.substr(token.find('|') + 1);
    const std::string reply =
        fmt::format(R"({{"yours": "{}", "part": "{}", "UTM_Data": [{{"type": "interstitial", "file": "{}"}}]}})", token,
                    secret, other.ServeFile(media::Png(media::red)));
    // A 307 sends the same POST on to the other server, which then gets two requests: the list and
    // the picture named in it. The reply repeats the token, so logging it unmasked would fail the
    // test.
    server.Serve(server.listPath, {.status = 307, .location = other.Serve("/list", {reply})});
    Fetch();
    ASSERT_THAT(other.Requests(), SizeIs(2));
    for (const auto& asked : other.Requests()) EXPECT_FALSE(asked.headers.contains("Authorization")) << asked.path;
    EXPECT_THAT(LogText(), AllOf(HasSubstr("API Response : \n{\"yours\""), Not(HasSubstr(secret)),
                                 HasSubstr("___IMAGES___\n\n Type ( icon )\n- MainMenu\n- Store\n\n")));
}

TEST_F(CreativeRequest, AHostileReplyEndsWithOneErrorAndNoDownload) {
    // A usable list with a picture that can be fetched. Sent with a 401, a 500 or a transfer cut
    // off after the complete text, it must still start no download.
    const std::string list = fmt::format(R"({{"UTM_Data": [{{"type": "interstitial", "file": "{}"}}]}})", picture);
    const std::string invalid = "Invalid Data Type";
    const std::pair<LoopbackServer::Answer, std::string> cases[]{
        {{list, 401}, "The server answered 401"},
        {{list, 500}, "The server answered 500"},
        {{"<html><title>Too Many Requests</title></html>", 429}, "Too Many Requests to Server"},
        {{"<html>Down</html>", 500}, invalid},
        {{""}, invalid},
        {{list.substr(0, 30)}, invalid},
        {{"[]"}, invalid},
        {{R"({"UTM_Data": 3})"}, invalid},
        {{R"({"UTM_Data": [null]})"}, invalid},
        {{R"({"UTM_Data": [{"id": 1e99}]})"}, invalid},
        {{R"({"UTM_Data": [{"screen": "MainMenu"}]})"}, invalid},
        {{R"({"UTM_Data": )" + std::string(200000, '[')}, invalid},
        {{.body = list, .ending = Ending::CutOff}, invalid},
        {{.body = std::string(1 << 16, ' '), .ending = Ending::Never}, invalid},
        {{.status = 302, .location = server.RefusingUrl()}, invalid},
        {{.status = 302, .location = "file:///etc/passwd"}, invalid},
    };
    for (const auto& [answer, error] : cases) {
        server.Serve(server.listPath, answer);
        Fetch();
        // Exactly one Send: a bad answer is not retried, even a redirect to an address that
        // refuses connections, whereas a refusing service address is tried six times.
        EXPECT_THAT(TakeEvents(), ElementsAre("UTM_ServerRequest_Send", "UTM_ServerRequest_Error error=" + error))
            << answer.status << " " << answer.body.substr(0, 40);
    }
}

}  // namespace
}  // namespace kerbside::UTM
