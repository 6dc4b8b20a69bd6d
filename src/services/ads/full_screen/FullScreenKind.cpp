/*
 * Holds the fixed tables that let one set of code handle all kinds of full-screen ad. Each kind
 * points to its family, which names the main kind, the lighter one if there is one, and the
 * settings to consult. Settings are stored as pointers to members, so the current value is read
 * from the manager at the time of use. The `TypeOf` functions turn the public enums into the keys
 * of these tables.
 */
#include "services/ads/full_screen/FullScreenKind.h"

namespace kerbside::mediation {
namespace {

using enum AdvertisementType;
using Format = FullScreenAd::Format;
using Settings = AdManagerSettings;

// The order matters, because `kinds` refers to these entries by index. App open ads have no
// lighter kind, so both of their memory limits name the same setting.
constexpr FullScreenFamily families[] = {
    {Interstitial, InterstitialStatic, "isInterstitialStaticBackfillToInterstitial",
     &Settings::isInterstitialReloadAfterShow, &Settings::NoAnyInterstitialBelow, &Settings::NoInterstitialStaticAbove},
    {Rewarded, RewardedInterstitial, "isRewardedInterstitialBackfillToRewarded", &Settings::isRewardedReloadAfterShow,
     &Settings::NoAnyRewardedBelow, &Settings::NoRewardedInterstitialAbove},
    {AppOpen, std::nullopt, "", &Settings::isAppOpenReloadAfterShow, &Settings::NoAppOpenBelow,
     &Settings::NoAppOpenBelow},
};

// Both kinds of a family refer to the same entry, not to copies, so `families` has to outlive this
// map.
const std::map<AdvertisementType, FullScreenKind> kinds = {
    {Interstitial, {"interstitial", Format::Interstitial, families[0]}},
    {InterstitialStatic, {"interstitialStatic", Format::Interstitial, families[0]}},
    {Rewarded, {"rewardedVideo", Format::Rewarded, families[1]}},
    {RewardedInterstitial, {"rewardedInterstitial", Format::RewardedInterstitial, families[1]}},
    {AppOpen, {"AppOpen", Format::AppOpen, families[2]}},
};

}  // namespace

std::span<const FullScreenFamily> AllFamilies() {
    return families;
}

const FullScreenKind& KindOf(AdvertisementType type) {
    // A type without an entry throws, so a new kind of ad needs a row in `kinds` before it is
    // used.
    return kinds.at(type);
}

AdvertisementType TypeOf(InterstitialType type) {
    // Any value other than `interstitial` counts as the static kind.
    return type == InterstitialType::interstitial ? Interstitial : InterstitialStatic;
}

AdvertisementType TypeOf(RewardedType type) {
    return type == RewardedType::rewardedVideo ? Rewarded : RewardedInterstitial;
}

}  // namespace kerbside::mediation
