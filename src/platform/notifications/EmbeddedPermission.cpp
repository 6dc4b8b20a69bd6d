/*
 * One stored preference decides both whether the dialog appears and whether permission counts as
 * granted.
 */
#include "platform/notifications/EmbeddedPermission.h"

#include "platform/Device.h"
#include "platform/PlatformDialog.h"
#include "platform/Preferences.h"

namespace kerbside {

bool EmbeddedPermission::IsGranted() const {
    return Preferences::GetInt(answerKey) == 1;
}

void EmbeddedPermission::Request(std::function<void(Answer)> answered) {
    // A stored 0 gives DeniedForGood, while the same choice fresh from the dialog gives Denied.
    if (Preferences::Has(answerKey)) return answered(IsGranted() ? Answer::Granted : Answer::DeniedForGood);
    const PlatformDialog prompt{
        .name = "PermissionPrompt",
        .title = "Allow notifications?",
        .message = fmt::format("{} would like to remind you when rewards are waiting.", Device::Get().productName),
        .choices = {"Don't allow", "Allow"}};
    // The choice is the button's index, so "Allow" must stay second to be stored as 1. It is
    // stored before IsGranted reads it back.
    prompt.Show([this, answered = std::move(answered)](int choice) {
        Preferences::SetInt(answerKey, choice);
        answered(IsGranted() ? Answer::Granted : Answer::Denied);
    });
}

}  // namespace kerbside
