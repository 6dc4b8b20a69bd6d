#pragma once

#include "services/ads/AdPart.h"

namespace kerbside::mediation {

/// Decides whether a full-screen ad may be requested, and when a family's lighter kind stands in for its main one.
class FullScreenLoads : public AdPart {
public:
    using AdPart::AdPart;

    /// Short of memory or of identifiers for a main kind, it requests the lighter kind.
    void Load(AdvertisementType type, const std::string& specificID = {});
    /// The load that this may start is always for the family's main kind.
    bool IsLoaded(AdvertisementType type, bool onlyCheckThisTypeOfAd, bool loadIfNotLoaded,
                  const std::string& specificID);
    /// The kind whose ads count as this kind's too, if remote configuration allows one.
    static std::optional<AdvertisementType> BackFillFor(AdvertisementType type);
    static void AddRemoteDefaults();

private:
    bool HasIdentifiers(AdvertisementType type) const;
};

}  // namespace kerbside::mediation
