#pragma once

#include "engine/core/Object.h"
#include "platform/ads/ConsentClient.h"

namespace kerbside {

/// A consent form that is a simple dialog, required until the player has answered it once.
class EmbeddedConsent : public ConsentClient {
public:
    /// The preference that holds the answer: 1 for consent, 0 for none.
    static constexpr const char* answerKey = "Platform.ConsentAnswer";

    void UpdateInformation(const Parameters& parameters, Completion done) override;
    bool IsFormAvailable() const override { return !form; }
    bool IsConsentRequired() const override;
    void LoadForm(Completion done) override;
    void ShowForm(Completion dismissed) override;

private:
    Ref<Object> form;
};

}  // namespace kerbside
