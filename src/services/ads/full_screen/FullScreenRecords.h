#pragma once

#include "services/ads/AdPart.h"
#include "services/ads/full_screen/FullScreenKind.h"

namespace kerbside::mediation {

/// One requested full-screen ad.
struct AdvertisementGeneric {
    std::string ID;
    AdvertisementType AdType;
    bool IsLoaded = false;
    std::unique_ptr<FullScreenAd> Ad;
};

/// Holds every full-screen ad from its request until it fails or closes, and then asks for it again.
class FullScreenRecords : public AdPart {
public:
    // The wait before a reload doubles with each failure, between these.
    static constexpr Seconds autoReloadAdTime = 5s;
    static constexpr Seconds maxReloadAdTime = 30s;

    using AdPart::AdPart;

    /// Requests each of the kind's identifiers that has no record, or only the specific one.
    void LoadAd(AdvertisementType type, const std::string& specificID);
    /// A loaded ad of that kind, for the specific identifier or else for the game's present context. May be null.
    AdvertisementGeneric* Find(AdvertisementType type, const std::string& specificID);
    /// For a specific identifier an ad of any kind counts.
    bool HasLoaded(AdvertisementType type, const std::string& specificID);
    /// False when there was no such record.
    bool Remove(const std::string& key) { return AdvertisementData.erase(key) > 0; }

private:
    void LoadGeneral(const std::string& key, AdvertisementType type);
    void OnEvent(const std::string& key, AdvertisementType type, const AdEvent& event);
    void OnLoaded(const std::string& key, AdvertisementType type);
    void OnOpened(AdvertisementType type);
    void OnClosed(const std::string& key, AdvertisementType type);
    void OnShowFailed(const std::string& key, AdvertisementType type, const std::string& error);
    bool ReloadsItself(AdvertisementType type) const;
    void ReloadAfterFailure(const std::string& key, AdvertisementType type);

    std::map<std::string, AdvertisementGeneric> AdvertisementData;
    /// Of the families whose last load failed, by their main kind.
    std::map<AdvertisementType, Seconds> reloadDelays;
};

}  // namespace kerbside::mediation
