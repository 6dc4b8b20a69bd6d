/*
 * Plays the store's two steps, a request that yields a ticket and a launch that needs it. Each
 * returns an operation at once and marks it done later, so the caller has to wait for isDone. The
 * stored answer keeps the prompt from appearing again.
 */
#include "platform/review/EmbeddedReview.h"

#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/PlatformDialog.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

constexpr const char* validTicket = "review";
/// Holds the index of the button that the player chose.
constexpr const char* answerKey = "Platform.ReviewAnswer";

// The error or ticket is set from the start; only isDone waits. The posted function shares
// ownership, so the caller may drop the operation early.
std::shared_ptr<const ReviewClient::Operation> FinishNextFrame(ReviewClient::Operation outcome) {
    const auto operation = std::make_shared<ReviewClient::Operation>(std::move(outcome));
    Engine::Get().Post([operation] { operation->isDone = true; });
    return operation;
}

}  // namespace

std::shared_ptr<const ReviewClient::Operation> EmbeddedReview::RequestReviewFlow() {
    if (!Device::IsOnline()) return FinishNextFrame({.error = ErrorCode::RequestFailed});
    return FinishNextFrame({.ticket = validTicket});
}

std::shared_ptr<const ReviewClient::Operation> EmbeddedReview::LaunchReviewFlow(const std::string& ticket) {
    if (ticket != validTicket) return FinishNextFrame({.error = ErrorCode::LaunchFailed});
    // An earlier answer, whichever it was, ends the flow without a prompt and without an error.
    if (Preferences::Has(answerKey)) return FinishNextFrame({});
    const PlatformDialog prompt{.name = "ReviewPrompt",
                                .title = fmt::format("Enjoying {}?", Device::Get().productName),
                                .message = "A rating takes only a moment, and helps other drivers find the game.",
                                .choices = {"Not now", "Rate"}};
    const auto operation = std::make_shared<Operation>();
    // Both buttons finish without an error, so the caller cannot tell them apart. The operation
    // stays undone while the dialog is open.
    prompt.Show([operation](int choice) {
        Preferences::SetInt(answerKey, choice);
        operation->isDone = true;
    });
    return operation;
}

}  // namespace kerbside
