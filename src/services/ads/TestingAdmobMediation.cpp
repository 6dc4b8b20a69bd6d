/*
 * Test actions for the ad manager that sits on the same object, which Manager finds and caches.
 * Banners are shown over a given rectangle, the native ad setters turn an index into a setting and
 * copy it to nativeAnchor, and the full-screen ads report their outcome to the debug log through
 * callbacks made by Logging.
 */
#include "services/ads/TestingAdmobMediation.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "services/ads/natives/CustomNativeOverlay.h"

namespace kerbside {
namespace {

using mediation::InterstitialType;
using mediation::NativePreDefineSize;
using mediation::RewardedType;

constexpr Seconds longOverlayTime = 4s;

// The callback copies the pointers and not the text, so both strings must outlive the ad; string
// literals do.
mediation::AfterAd Logging(const char* success, const char* failure) {
    return [=](bool wasShown) { Log::Debug("{}", wasShown ? success : failure); };
}

mediation::AfterAd LoggingReward() {
    return Logging("We Got Reward", "No Reward Available");
}

// Counts down from _100_Percent: index 0 gives that size and index 2 the enumerator value two
// lower. It relies on the sizes having consecutive values, and the index is not checked against
// the smallest.
NativePreDefineSize SizeAt(int index) {
    return static_cast<NativePreDefineSize>(static_cast<int>(NativePreDefineSize::_100_Percent) - index);
}

}  // namespace

AdsManager_AdmobMediation& TestingAdmobMediation::Manager() {
    // The manager has to be a component of the same owner, since the result is dereferenced
    // without a test.
    if (!adsManager) adsManager = Owner().Get<AdsManager_AdmobMediation>();
    return *adsManager;
}

// The rectangle's object is activated before the banner is requested over it; HideOver goes in the
// reverse order.
void TestingAdmobMediation::ShowOver(BannerType banner, Ref<UiRect> rect) {
    rect->Owner().SetActive(true);
    Manager().ShowBanner(banner, rect);
}

void TestingAdmobMediation::HideOver(Ref<UiRect> rect) {
    Manager().HideBanners();
    rect->Owner().SetActive(false);
}

void TestingAdmobMediation::IsNativeLoaded() {
    Log::Debug("Native Loaded : {}", Manager().IsNativeLoaded(true, false, {}, false, true) ? "True" : "False");
}

void TestingAdmobMediation::NativeCustomAdPosition(int index) {
    // Index 0 becomes enumerator value 1, so the enumerator with value 0 cannot be chosen by an
    // index that starts at zero.
    nativeAdPositionCustom = static_cast<mediation::NativeAdPosition>(index + 1);
    Log::Debug("Change Native Ad Position : {}", EnumName(nativeAdPositionCustom));
    // The member keeps the choice, but the anchor holds its own copy, so both have to be updated
    // together.
    nativeAnchor->adPosition = nativeAdPositionCustom;
}

void TestingAdmobMediation::NativeCustomAdWidth(int index) {
    nativeAdWidth = SizeAt(index);
    Log::Debug("Change Native Ad Width : {}", EnumName(nativeAdWidth));
    nativeAnchor->width = nativeAdWidth;
}

void TestingAdmobMediation::NativeCustomAdHight(int index) {
    nativeAdHight = SizeAt(index);
    Log::Debug("Change Native Ad Hight : {}", EnumName(nativeAdHight));
    nativeAnchor->hight = nativeAdHight;
}

void TestingAdmobMediation::ShowInterstitial() {
    // Passes the four-second overlay time explicitly, as ShowRewarded does; the static and
    // rewarded interstitial calls leave it to the manager's default.
    Manager().ShowInterstitial(InterstitialType::interstitial, 1,
                               Logging("Interstitial Complted", "Interstitial Not Available"), {}, longOverlayTime);
}

void TestingAdmobMediation::ShowInterstitialStatic() {
    Manager().ShowInterstitial(InterstitialType::interstitialStatic, 1,
                               Logging("Interstitial Static Complted", "Interstitial Static Not Available"));
}

void TestingAdmobMediation::ShowRewarded() {
    Manager().ShowRewardedAd(RewardedType::rewardedVideo, LoggingReward(), {}, longOverlayTime);
}

void TestingAdmobMediation::ShowRewardedInterstitial() {
    Manager().ShowRewardedAd(RewardedType::rewardedInterstitial, LoggingReward());
}

void TestingAdmobMediation::ShowAppOpenAd() {
    Manager().ShowAppOpenAd(Logging("AppOpen Close Successfully", "No AppOpen Available"), {}, 0s, true);
}

void TestingAdmobMediation::ChangeColor(Ref<Image> image) {
    // Channels start at 0.1, so the colour is never pure black, and the fixed alpha of 1 keeps the
    // image opaque.
    const auto channel = [] { return Random::Shared().Float(0.1f, 1); };
    image->color = Color{channel(), channel(), channel(), 1};
}

}  // namespace kerbside
