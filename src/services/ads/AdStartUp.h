#pragma once

#include "platform/ads/AdNetwork.h"
#include "services/ads/AdPart.h"

namespace kerbside::mediation {

/// Brings the network up, asks for the player's consent, and preloads the formats in their order of priority.
class AdStartUp : public AdPart {
public:
    using AdPart::AdPart;

    Routine StartingFunctionality();
    bool CheckInitialization(Action actionAfterInitilize);
    void InitializeAds(Action actionAfterInitilize);
    void LoadInitialAds();
    /// Nothing waits for the answer.
    void ShowUserConsent();
    void ShowAdInspector();

private:
    void OnInitialized(const std::optional<AdNetwork::AdapterStatus>& adapters);
    Routine StartWatchdogLater();
    void Preload(const AdFormat& format);
    /// A callback that goes on to `next`, or logs the error under the step's name.
    std::function<void(const std::string&)> ConsentStep(std::string_view step, Action next);

    Action pendingAction;
};

}  // namespace kerbside::mediation
