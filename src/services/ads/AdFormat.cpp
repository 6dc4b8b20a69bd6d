/*
 * Holds one constant table with a row for each ad format, and looks rows up by type, identifier
 * key or type name. The FindFormat overloads answer null for a miss, while the FormatOf overloads
 * pass the same kind of search through Required and throw. Callers receive pointers, references or
 * a span into the table itself, which lasts as long as the program, so they own and free nothing.
 */
#include "services/ads/AdFormat.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace kerbside::mediation {
namespace {

using enum EventName;

// Shared by the six banner rows of the table.
constexpr std::string_view sampleBanner = "ca-app-pub-3940256099942544/6300978111";
constexpr std::string_view sampleNative = "ca-app-pub-3940256099942544/2247696110";

// The type name is also a lookup key: the FormatOf overloads for the other enumerations compare it
// with an enumerator's name, so the spellings must agree exactly. Changing one also changes the
// record keys and the preference name made from it. The two small banners have separate identifier
// keys but one load switch, so isSmallBannerLoad governs both.
constexpr AdFormat formats[] = {
    {AdType::Interstitial, "Interstitial", Ad_Interstitial, "isInterstitialLoad", "interstitialAdIDRemoteValue",
     "ca-app-pub-3940256099942544/8691691433"},
    {AdType::InterstitialStatic, "InterstitialStatic", Ad_Interstitial, "isInterstitialStaticLoad",
     "interstitialStaticAdIDRemoteValue", "ca-app-pub-3940256099942544/1033173712"},
    {AdType::Rewarded, "Rewarded", Ad_RewardedVideo, "isRewardedLoad", "rewardedAdIDRemoteValue",
     "ca-app-pub-3940256099942544/5224354917"},
    {AdType::RewardedInterstitial, "RewardedInterstitial", Ad_RewardedInterstitial, "isRewardedInterstitialLoad",
     "rewardedInterstitialAdIDRemoteValue", "ca-app-pub-3940256099942544/5354046379"},
    {AdType::AppOpen, "AppOpen", Ad_AppOpen, "isAppOpenLoad", "appOpenAdIDRemoteValue",
     "ca-app-pub-3940256099942544/9257395921"},
    {AdType::SmallBanner, "SmallBannerType", Ad_SmallBanner, "isSmallBannerLoad", "smallBannerAdIDRemoteValue",
     sampleBanner},
    {AdType::SmallBannerGamePlay, "SmallBannerGamePlayType", Ad_SmallBannerGamePlay, "isSmallBannerLoad",
     "smallBannerGamePlayAdIDRemoteValue", sampleBanner},
    {AdType::LargeBanner, "LargeBannerType", Ad_LargeBanner, "isLargeBannerLoad", "largeBannerAdIDRemoteValue",
     sampleBanner},
    {AdType::AdaptiveBanner, "AdaptiveBannerType", Ad_AdaptiveBanner, "isAdaptiveBannerLoad",
     "adaptiveBannerAdIDRemoteValue", sampleBanner},
    {AdType::SmartBanner, "SmartBannerType", Ad_SmartBanner, "isSmartBannerLoad", "smartBannerAdIDRemoteValue",
     sampleBanner},
    {AdType::Native, "NativeOverlay", Ad_NativeOverlay, "isNativeOverlayLoad", "nativeOverlayAdIDRemoteValue",
     sampleNative},
    {AdType::NativeFullScreen, "NativeOverlayFullScreen", Ad_NativeOverlayFullScreen, "isNativeOverlayFullScreenLoad",
     "nativeOverlayFullScreenAdIDRemoteValue", sampleNative},
    {AdType::CustomBanner, "CustomBannerType", Ad_CustomBanner, "isCustomBannerLoad", "customBannerAdIDRemoteValue",
     sampleBanner},
};

// Returns the first row whose field equals the wanted value, so a field serves as a key only while
// its values differ between rows. A search by the banner sample, for one, would stop at
// SmallBanner.
template <class Value>
const AdFormat* FindBy(Value AdFormat::*field, Value wanted) {
    const auto found = std::ranges::find(formats, wanted, field);
    return found == std::end(formats) ? nullptr : found;
}

// Relies on Fail to throw, since the pointer is dereferenced right after.
const AdFormat& Required(const AdFormat* format) {
    if (!format) Fail("there is no such ad format");
    return *format;
}

}  // namespace

std::span<const AdFormat> AllFormats() {
    return formats;
}

const AdFormat* FindFormat(AdType type) {
    return FindBy(&AdFormat::type, type);
}

// The match is exact: "rewardedAdIDRemoteValue" finds the Rewarded row, "isRewardedLoad" finds
// none.
const AdFormat* FindFormat(std::string_view identifierKey) {
    return FindBy(&AdFormat::identifierKey, identifierKey);
}

const AdFormat& FormatOf(AdType type) {
    return Required(FindFormat(type));
}

const AdFormat& FormatOf(BannerType banner) {
    return Required(FindBy(&AdFormat::typeName, EnumName(banner)));
}

const AdFormat& FormatOf(NativeAdName kind) {
    return Required(FindBy(&AdFormat::typeName, EnumName(kind)));
}

const AdFormat& FormatOf(AdvertisementType kind) {
    return Required(FindBy(&AdFormat::typeName, EnumName(kind)));
}

}  // namespace kerbside::mediation
