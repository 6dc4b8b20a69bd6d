/*
 * Sends web requests from routines and repeats those that got no answer. `SendWithRetries` runs
 * `Send` in a loop and leaves the last result in the shared response, which the caller must test
 * for failure itself.
 */
#include "services/cross_promotion/Requests.h"

#include "services/cross_promotion/UTM_Handler.h"

namespace kerbside::UTM {
namespace {

constexpr int mostTries = 6;

}  // namespace

bool IsConnectionError(const HttpResponse& response) {
    return !response.IsOk() && response.status == 0;
}

Routine Send(HttpRequest request, std::shared_ptr<HttpResponse> response) {
    const std::shared_ptr<const Http::Call> call = Http::Send(std::move(request));
    co_await WaitUntil([&call] { return call->isDone; });
    *response = call->response;
}

Routine SendWithRetries(HttpRequest request, Seconds delay, std::string_view eventOfEachTry,
                        std::shared_ptr<HttpResponse> response) {
    const Ref<UTM_Handler> handler = UTM_Handler::Instance();
    for (int tries = 1;; ++tries) {
        if (!eventOfEachTry.empty()) handler->AnalyticsSent(eventOfEachTry);
        // Passes a copy, since `Send` moves its request away and a later try needs it whole.
        co_await Send(request, response);
        if (!IsConnectionError(*response)) co_return;
        handler->ShowDebugLog(
            fmt::format("Network Connection Error (retry - {} time(s)). Error: {}", tries, response->error),
            UTM_Handler::DebugType::LogError);
        // Tested before the wait, so six tries have five waits between them.
        if (tries == mostTries) co_return;
        co_await Wait(delay);
    }
}

}  // namespace kerbside::UTM
