#pragma once

#include <span>

#include "platform/ads/AdNetwork.h"
#include "services/ads/AdManagerSettings.h"

namespace kerbside::mediation {

/// What a main kind of full-screen ad shares with the lighter kind that can stand in for it.
struct FullScreenFamily {
    AdvertisementType main;
    std::optional<AdvertisementType> lighter;
    /// The remote switch that lets a loaded ad of the lighter kind count as one of the main kind.
    std::string_view backFillSwitch;
    bool AdManagerSettings::*reloadSwitch;
    // The free memory that any ad of the family needs, and that the main kind needs.
    int AdManagerSettings::*memoryForAny;
    int AdManagerSettings::*memoryForMain;

    bool HasReward() const { return main == AdvertisementType::Rewarded; }
};

/// One of the five kinds of full-screen ad.
struct FullScreenKind {
    /// Heads the log texts of the public loads and shows.
    std::string_view requestName;
    FullScreenAd::Format networkFormat;
    const FullScreenFamily& family;
};

std::span<const FullScreenFamily> AllFamilies();
const FullScreenKind& KindOf(AdvertisementType type);
AdvertisementType TypeOf(InterstitialType type);
AdvertisementType TypeOf(RewardedType type);

}  // namespace kerbside::mediation
