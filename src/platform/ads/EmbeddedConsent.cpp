/*
 * Asks for consent in a dialog and stores the answer as a preference, while the update and loading
 * steps merely report whether the device is online.
 */
#include "platform/ads/EmbeddedConsent.h"

#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/PlatformDialog.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

void FinishNextFrame(ConsentClient::Completion done) {
    // The connection is checked now, though the result is told later.
    Engine::Get().Post(std::bind(std::move(done), Device::IsOnline() ? "" : "Network error."));
}

}  // namespace

void EmbeddedConsent::UpdateInformation(const Parameters&, Completion done) {
    FinishNextFrame(std::move(done));
}

bool EmbeddedConsent::IsConsentRequired() const {
    // A refusal is stored too, so it also ends the requirement.
    return !Preferences::Has(answerKey);
}

void EmbeddedConsent::LoadForm(Completion done) {
    FinishNextFrame(std::move(done));
}

void EmbeddedConsent::ShowForm(Completion dismissed) {
    const PlatformDialog dialog{
        .name = "ConsentForm",
        .title = "Your privacy",
        .message = fmt::format("Ads keep {} free. May they be chosen to suit you?", Device::Get().productName),
        .choices = {"Do not consent", "Consent"}};
    form = dialog.Show([dismissed](int choice) {
        // The choice's index is the stored value, so "Consent" must stay second to give 1. It is
        // stored first, so that `dismissed` already finds consent no longer required.
        Preferences::SetInt(answerKey, choice);
        dismissed({});
    });
}

}  // namespace kerbside
