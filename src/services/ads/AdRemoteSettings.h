#pragma once

#include "services/ads/AdPart.h"

namespace kerbside::mediation {

// Remote configuration as the ads use it. Without its manager every key is missing.
bool HasRemoteValue(std::string_view key);
/// Empty for a missing key.
std::optional<bool> RemoteSwitch(std::string_view key);
/// A missing key leaves the field as it is.
void ReadRemoteSwitch(std::string_view key, bool& field);
void AddRemoteDefault(std::string_view key, std::string value);

/// Registers the ad manager's remote defaults, and applies the remote values when they arrive.
class AdRemoteSettings : public AdPart {
public:
    using AdPart::AdPart;

    void Subscribe();
    void Unsubscribe();

private:
    void AddRemoteValueToRemoteConfig() const;
    void RemoteConfigSuccessTrigger();
    void CheckDebugLog();
    void UpdateRemote_Others();
    Routine LoadInitialAdIenum();
};

}  // namespace kerbside::mediation
