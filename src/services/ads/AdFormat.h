#pragma once

#include <span>
#include <string_view>

#include "services/ads/AdVocabulary.h"

namespace kerbside::mediation {

/// Every valid ad-unit identifier begins with this.
inline constexpr std::string_view adUnitPrefix = "ca-app-pub-";

/// What tells one of the thirteen formats from the others.
struct AdFormat {
    AdType type;
    /// Heads its record keys and log texts, and names the preference that holds its identifier verdict.
    std::string_view typeName;
    EventName event;
    // Remote keys.
    std::string_view loadSwitch;
    std::string_view identifierKey;
    /// The network's public test unit.
    std::string_view sampleID;
};

std::span<const AdFormat> AllFormats();
/// Null when there is no such format.
const AdFormat* FindFormat(AdType type);
const AdFormat* FindFormat(std::string_view identifierKey);
// These throw for a value that names no format.
const AdFormat& FormatOf(AdType type);
const AdFormat& FormatOf(BannerType banner);
const AdFormat& FormatOf(NativeAdName kind);
const AdFormat& FormatOf(AdvertisementType kind);

}  // namespace kerbside::mediation
