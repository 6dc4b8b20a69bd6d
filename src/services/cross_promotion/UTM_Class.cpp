/*
 * Fetches the list of creatives from the web service and passes it to the handler. The routine
 * started on enabling waits, checks address, network and memory, and sends the request with
 * retries. The answer is then searched for the rate limit page, parsed on another thread and
 * checked for its status, in that order. A failure at any of these steps is reported, and the
 * handler gets no list.
 */
#include "services/cross_promotion/UTM_Class.h"

#include "engine/core/Background.h"
#include "platform/AppSettings.h"
#include "platform/Device.h"
#include "platform/JsonReader.h"
#include "services/cross_promotion/Requests.h"
#include "services/cross_promotion/UTM_Handler.h"

namespace kerbside::UTM {
namespace {

using DebugType = UTM_Handler::DebugType;

// Serves both as the wait before the first request and as the pause between tries.
constexpr Seconds startDelay = 1s;
constexpr std::string_view rateLimitMark = "<title>Too Many Requests</title>";

std::string ServiceAddress() {
    std::string address = AppSettings::Text("crossPromotion.address");
    // Callers append a path that starts with a slash, so one at the end of the setting is dropped.
    if (address.ends_with('/')) address.pop_back();
    return address;
}

HttpRequest CreativesRequest(const std::string& token) {
    return {
        .url = ServiceAddress() + "/api/getAds",
        .headers = {{"Authorization", token.empty() ? "" : "Bearer " + token}},
        .form = {
            {"package", Device::Get().applicationIdentifier}, {"header", "0"}, {"utm_format", "1"}, {"is_video", "1"}}};
}

void Mask(std::string& text, std::string_view secret) {
    // Each match is replaced by as many asterisks, so the text keeps its length and the search
    // goes on behind it. An empty secret has to be ruled out: it is found everywhere and would
    // never move the search on.
    for (std::size_t at = 0; !secret.empty() && (at = text.find(secret, at)) != text.npos; at += secret.size()) {
        text.replace(at, secret.size(), secret.size(), '*');
    }
}

/// A server may quote the token back, or only its secret part, which follows the bar.
std::string WithoutToken(std::string text, std::string_view token) {
    Mask(text, token);
    // The whole token goes first. For "7|abc" a full quote becomes "*****" and a lone "abc"
    // becomes "***"; the other way round, "7|" would stay readable.
    if (const std::size_t bar = token.rfind('|'); bar != token.npos) Mask(text, token.substr(bar + 1));
    return text;
}

std::optional<UTM_Obj_Class> ParseReply(const std::string& body) {
    try {
        return FromJson<UTM_Obj_Class>(body);
    } catch (const std::exception&) {
        // Data that does not fit becomes an empty result, which the caller reports as invalid.
        return std::nullopt;
    }
}

void ReportFailure(std::string error, std::string_view logLine = {}) {
    const Ref<UTM_Handler> handler = UTM_Handler::Instance();
    if (!logLine.empty()) handler->ShowDebugLog(logLine, DebugType::LogError);
    handler->AnalyticsSent("UTM_ServerRequest_Error", {"error", std::move(error)});
}

}  // namespace

void UTM_Class::OnEnable() {
    fetching = Run(InitUTM_AfterRemoteDataFetch());
}

Routine UTM_Class::InitUTM_AfterRemoteDataFetch() {
    co_await Wait(startDelay);
    if (ServiceAddress().empty()) co_return;
    const Ref<UTM_Handler> handler = UTM_Handler::Instance();
    if (handler->IsNoInternet()) {
        handler->ShowDebugLog("Internet Not Available.", DebugType::LogError);
    } else if (handler->IsLowMemory()) {
        handler->ShowDebugLog("Not Enough Memory Available.", DebugType::LogError);
    } else {
        co_await FetchingUTMDataFromServer(startDelay);
    }
}

Routine UTM_Class::FetchingUTMDataFromServer(Seconds delay) {
    const std::string token = AppSettings::Text(fmt::format("crossPromotion.tokens.{}", EnumName(userAccount)));
    const HttpRequest request = CreativesRequest(token);
    const auto answer = std::make_shared<HttpResponse>();
    co_await SendWithRetries(request, delay, "UTM_ServerRequest_Send", answer);
    HttpResponse& response = *answer;
    // Each try has already logged its error, so only the event is sent here.
    if (IsConnectionError(response)) co_return ReportFailure(response.error);

    const Ref<UTM_Handler> handler = UTM_Handler::Instance();
    if (debugLog) {
        handler->ShowDebugLog("API Response : \n" + WithoutToken(response.body, token));
        handler->ShowDebugLog(handler->scriptableObject.Describe());
    }
    if (response.body.find(rateLimitMark) != std::string::npos) {
        co_return ReportFailure("Too Many Requests to Server",
                                "Too Many Requests to Server. Wait for 10 mints, then Re-Launch the Application");
    }

    // The body is moved to the other thread, so whatever reads it, like the log and the rate limit
    // test, has to come before this line.
    auto parsing = std::async(std::launch::async, ParseReply, std::move(response.body));
    co_await WaitForResult(parsing);
    std::optional<UTM_Obj_Class> reply = parsing.get();
    if (!reply) co_return ReportFailure("Invalid Data Type", "Issue in Data From Server Side.");
    // Reached only when the body could be parsed. An error page that is not valid data has already
    // been reported as invalid data, whatever its status.
    if (!response.IsOk()) co_return ReportFailure(response.error, response.error);
    handler->LoadAndAssignDataByRecursive(std::move(*reply), 0);
    handler->AnalyticsSent("UTM_ServerRequest_Successful");
}

}  // namespace kerbside::UTM
