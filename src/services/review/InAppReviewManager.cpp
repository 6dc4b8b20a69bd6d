/*
 * Runs the store's rating prompt as one routine with two stages: it requests a review flow, then
 * launches it with the ticket received. Review starts the routine and keeps its handle, which
 * blocks a second request and lets OnDisable stop the first.
 */
#include "services/review/InAppReviewManager.h"

#include "engine/core/EnumName.h"
#include "platform/Device.h"
#include "platform/review/ReviewClient.h"

namespace kerbside {

void InAppReviewManager::OnCreate() {
    ClaimInstance();
}

void InAppReviewManager::OnDisable() {
    request.Stop();
}

void InAppReviewManager::Review() {
    const auto self = Instance();
    if (!self || !IsInternetConnection() || self->request.IsRunning()) return;
    self->request = self->Run(self->RequestReview());
}

bool InAppReviewManager::IsInternetConnection() {
    return Device::IsOnline();
}

Routine InAppReviewManager::RequestReview() {
    co_await EndOfFrame();
    ShowDebugLog("Request Sent.");
    const auto flow = ReviewClient::Get().RequestReviewFlow();
    // The lambda may refer to flow because the local lives in the coroutine's frame across the
    // wait.
    co_await WaitUntil([&] { return flow->isDone; });
    // Without a successful first stage nothing is launched. The numbers in the log tell which
    // stage failed.
    if (flow->error != ReviewClient::ErrorCode::NoError) {
        ShowDebugLog(fmt::format("Error 1: {}", EnumName(flow->error)));
        co_return;
    }

    const auto launch = ReviewClient::Get().LaunchReviewFlow(flow->ticket);
    co_await WaitUntil([&] { return launch->isDone; });
    if (launch->error != ReviewClient::ErrorCode::NoError) {
        ShowDebugLog(fmt::format("Error 2: {}", EnumName(launch->error)));
        co_return;
    }
    ShowDebugLog("Request Completed.");
}

void InAppReviewManager::ShowDebugLog(std::string_view message) const {
    if (isDebugLog) Log::Debug("<color=cyan>InAppReview Log :</color>{}", message);
}

}  // namespace kerbside
