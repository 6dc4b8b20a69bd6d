#pragma once

#include "services/ads/AdPart.h"

namespace kerbside::mediation {

/// Keeps each format's list of ad-unit identifiers up to date, checks them, and makes record keys of them.
/// A record key is "<type name>_<index>_:<identifier>".
class AdIdentifiers : public AdPart {
public:
    using IDs = std::vector<std::string>;
    using AdPart::AdPart;

    AdUnits& UnitsOf(const AdFormat& format) const { return manager.adUnits[format.type]; }
    bool IsUsable(const AdFormat& format) const { return manager.isTestMode || UnitsOf(format).isIdAvailable; }
    /// Those to pick a loaded ad by: the ones tied to the game's present context, or else the format's own.
    IDs ForContext(const AdFormat& format) const;

    void UseSampleIDs();
    void CheckNewIDReceivedFromRemote();
    void AddNewAdIDs(std::string_view remoteKey, const IDs& data);
    void UpdateAdIDs_AdRevenueAnalytics(const IDs& ids, AdType adType);
    void SetNewAdIDsFromRemoteConfig(std::string_view adType, const std::string& newAdID);
    static AdType GetAdType_AdRevenueAnalytics(std::string_view remoteKey);
    /// Empty for a type that is no format.
    static std::string_view GetAdTypeRemoteValue_AdRevenueAnalytics(AdType adType);

    /// A good verdict is stored under the type name and then stands for every identifier of that type.
    /// Until then the identifier loses its spaces.
    static bool IsValidID(std::string& ID, std::string_view type);
    /// The keys of the list's valid entries.
    static std::vector<std::string> RecordKeys(const AdFormat& format, IDs& ids);
    static std::string RecordKey(const AdFormat& format, std::string_view index, std::string_view ID);
    static std::string AdUnitOf(std::string_view key);
    /// Writes the error log when the key holds no proper identifier.
    static bool CheckKey(std::string_view key, std::string_view typeName);
    static bool KeyHolds(std::string_view key, std::string_view ID) { return !ID.empty() && key.find(ID) != key.npos; }

private:
    // Both give their part of the debug text.
    std::string ApplyDocument(const AdFormat& format);
    std::string Merge(const AdFormat& format, const IDs& ids);
};

}  // namespace kerbside::mediation
