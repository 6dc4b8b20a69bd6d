#pragma once

#include "services/ads/AdPart.h"

namespace kerbside::mediation {

/// Works the platform's watchdog: over the whole process once ads are in use, and over each loading-ad overlay.
class StallSupervisor : public AdPart {
public:
    static constexpr std::string_view remoteKey = "Anr_Supervisor";

    using AdPart::AdPart;

    /// Takes the switch from remote configuration, and starts the watchdog if it is on.
    void CheckANRSupervisor();
    void ANRHandlerThreadStart();
    void ANRSupervisorObservation(ANRSupervisorObservingANRState state);

private:
    bool IsWanted() const;

    bool isANRHandlerStarted = false;
    bool isANRSupervisorInitilized = false;
};

}  // namespace kerbside::mediation
