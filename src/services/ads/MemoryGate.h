#pragma once

#include "services/ads/AdPart.h"

namespace kerbside::mediation {

/// Says whether the phone has too little free memory for an ad. Thresholds are in MB.
class MemoryGate : public AdPart {
public:
    using AdPart::AdPart;

    /// A memory report that cannot be read refuses nothing.
    bool IsLowMemory(int threshold) const;
    /// The same verdict, and an analytics event that says roughly how much is free.
    bool LowMemoryAndEventSend(int threshold) const;
    void AddRemoteDefaults() const;
    /// Takes the thresholds from remote configuration.
    void CheckMemoryThreshold();

private:
    bool IsTooLittle(std::optional<int> availableKb, int threshold) const;
};

}  // namespace kerbside::mediation
