/*
 * Forwards the game's ad calls to the parts that do the work, and passes the object's life-cycle
 * events on to them. Creation sets up the analytics queue, enabling subscribes to the remote
 * settings, and the start event runs the start-up routine. Calls on full-screen formats translate
 * their own type into the shared AdvertisementType, so that a single loader serves them. Settings,
 * ad unit lists and status flags stay in this object, where the parts read and change them through
 * their reference to the manager. Delayed actions run as routines here and end when the manager is
 * disabled.
 */
#include "services/ads/AdsManager_AdmobMediation.h"

#include "platform/Device.h"
#include "services/ads/AdParts.h"

namespace kerbside {

using namespace mediation;

// The parts receive the manager while it is still being built. The base classes are ready by then,
// but the parts pointer is not, so a part's constructor may keep the reference but must not call a
// forwarding method through it.
AdsManager_AdmobMediation::AdsManager_AdmobMediation() : parts(std::make_unique<AdParts>(*this)) {}

// Defined here because unique_ptr needs the complete AdParts to delete it, and the header only
// declares that type.
AdsManager_AdmobMediation::~AdsManager_AdmobMediation() = default;

// The queue is set up before the instance is claimed, so this step also runs for a second manager;
// the static reference then keeps it from adding another queue.
void AdsManager_AdmobMediation::OnCreate() {
    parts->reporting.CreateQueue();
    ClaimInstance();
}

// Subscribe is paired with Unsubscribe in OnDisable, so each enabling subscribes afresh.
void AdsManager_AdmobMediation::OnEnable() {
    parts->remote.Subscribe();
    SaveLoadingAdBGState();
}

void AdsManager_AdmobMediation::OnStart() {
    Run(parts->startUp.StartingFunctionality());
}

// Stopping the routines abandons a start-up still waiting in its delay, the pending watchdog start
// and the actions from ActionsPerformWithDelay. OnEnable restarts none of them.
void AdsManager_AdmobMediation::OnDisable() {
    StopRoutines();
    parts->remote.Unsubscribe();
}

void AdsManager_AdmobMediation::OnSuspend(bool suspended) {
    if (suspended) {
        parts->lifecycle.OnPause();
    } else {
        parts->lifecycle.OnResume();
    }
}

void AdsManager_AdmobMediation::OnFocus(bool focused) {
    parts->lifecycle.OnFocus(focused);
}

void AdsManager_AdmobMediation::OnQuit() {
    parts->lifecycle.OnQuit();
}

// The flag has no effect. An action passed while the network is already ready is not run, so
// callers test the result and act on true themselves.
bool AdsManager_AdmobMediation::CheckInitialization(bool, std::function<void()> actionAfterInitilize) {
    return parts->startUp.CheckInitialization(std::move(actionAfterInitilize));
}

// Skips the status, connection and memory tests of CheckInitialization, and replaces an action
// that is still waiting. Callers who want those tests go through CheckInitialization.
void AdsManager_AdmobMediation::InitializeAds(bool, std::function<void()> actionAfterInitilize) {
    parts->startUp.InitializeAds(std::move(actionAfterInitilize));
}

void AdsManager_AdmobMediation::LoadInitialAds() {
    parts->startUp.LoadInitialAds();
}

void AdsManager_AdmobMediation::ShowUserConsent() {
    parts->startUp.ShowUserConsent();
}

void AdsManager_AdmobMediation::ShowAdInspector() {
    parts->startUp.ShowAdInspector();
}

// Returns the manager's own list, not a copy. A caller that keeps the reference sees later changes
// to the IDs, and must not hold on to iterators across such a change.
const std::vector<std::string>& AdsManager_AdmobMediation::GetAdIDsList(AdvertisementType adType) {
    return adUnits[FormatOf(adType).type].IDs;
}

const std::vector<std::string>& AdsManager_AdmobMediation::GetAdIDsList(BannerType banner) {
    return adUnits[FormatOf(banner).type].IDs;
}

void AdsManager_AdmobMediation::AddNewAdIDs(std::string_view remoteKey, const std::vector<std::string>& data) {
    parts->identifiers.AddNewAdIDs(remoteKey, data);
}

void AdsManager_AdmobMediation::SetNewAdIDsFromRemoteConfig(std::string_view adType, const std::string& newAdID) {
    parts->identifiers.SetNewAdIDsFromRemoteConfig(adType, newAdID);
}

// Static, so it can be asked without an instance. The answer describes the moment of the call and
// promises nothing for the load that follows.
bool AdsManager_AdmobMediation::IsInternetConnection() {
    return Device::IsOnline();
}

// CheckInitialization passes NoInitilizationBelow here, so the limit for starting the network is
// separate from the default one.
bool AdsManager_AdmobMediation::IsLowMemory(int threshold) {
    return parts->memory.IsLowMemory(threshold);
}

// Translates the position and joins the AdPosition overload, so both forms take the same path
// through the banners part.
void AdsManager_AdmobMediation::ShowBanner(BannerType banner, BannerPosition pos) {
    ShowBanner(banner, GetAdmobBannerPosition(pos));
}

void AdsManager_AdmobMediation::ShowBanner(BannerType banner, AdPosition pos) {
    parts->banners.ShowBanner(banner, pos);
}

// This overload goes to the custom banners part, whereas the two that take a position go to the
// ordinary banners. The argument types alone decide which part does the work.
void AdsManager_AdmobMediation::ShowBanner(BannerType banner, Ref<UiRect> rectTransform) {
    parts->customBanners.ShowBanner(banner, rectTransform);
}

// Both flags are false by default, so a plain query requests neither a load nor a show.
bool AdsManager_AdmobMediation::IsBannerLoaded(BannerType banner, bool loadIfNotLoaded, bool isShowAfterLoad) {
    return parts->banners.IsBannerLoaded(banner, loadIfNotLoaded, isShowAfterLoad);
}

bool AdsManager_AdmobMediation::IsBannerShowing(BannerType banner) const {
    return parts->banners.IsBannerShowing(banner);
}

void AdsManager_AdmobMediation::SetBannerShowing(BannerType banner, bool status) {
    parts->banners.SetBannerShowing(banner, status);
}

void AdsManager_AdmobMediation::HideBanner(BannerType banner) {
    parts->banners.HideBanner(banner);
}

void AdsManager_AdmobMediation::HideBanners() {
    parts->banners.HideBanners();
}

AdPosition AdsManager_AdmobMediation::LastBannerPosition(BannerType banner) const {
    return parts->banners.LastBannerPosition(banner);
}

// Static on both sides, so the translation needs no parts object and works before a manager
// exists.
AdPosition AdsManager_AdmobMediation::GetAdmobBannerPosition(BannerPosition pos) {
    return Banners::GetAdmobBannerPosition(pos);
}

void AdsManager_AdmobMediation::PreLoadCustomBanner() {
    parts->customBanners.PreLoadCustomBanner();
}

void AdsManager_AdmobMediation::BannerAutoReload_Start(BannerType bannerType) {
    parts->banners.BannerAutoReload_Start(bannerType);
}

void AdsManager_AdmobMediation::BannerAudoReload_Stop() {
    parts->banners.BannerAudoReload_Stop();
}

void AdsManager_AdmobMediation::LoadNativeInternal(Ref<UiRect>, bool, const std::string& specificID,
                                                   bool isFullScreenNative) {
    parts->nativeRecords.Load(NativeKind(isFullScreenNative), specificID);
}

// Ends in the same load as LoadNativeInternal, and the rectangle goes no further than that call.
// To place the ad, pass the rectangle to ShowNative afterwards.
void AdsManager_AdmobMediation::LoadNative(Ref<UiRect> nativeRect, const std::string& specificID,
                                           bool isFullScreenNative) {
    LoadNativeInternal(nativeRect, false, specificID, isFullScreenNative);
}

// The unnamed flag is the request to show after loading, which is ignored here. The query goes to
// the part that shows natives, while loads go to the one that keeps their records.
bool AdsManager_AdmobMediation::IsNativeLoaded(bool loadIfNotLoaded, bool, const std::string& specificID,
                                               bool isFullScreenNative, bool isFullScreenPriorityCheck) {
    return parts->nativeShows.IsNativeLoaded(NativeKind(isFullScreenNative), loadIfNotLoaded, specificID,
                                             isFullScreenPriorityCheck);
}

// This form places the ad by rectangle and anchor. The fields not named, among them type, position
// and size, keep the defaults of the request.
void AdsManager_AdmobMediation::ShowNative(Ref<UiRect> nativeRect, const std::optional<NativeAdOptions>& nativeAdOption,
                                           const std::optional<NativeTemplateStyle>& nativeTempStyle,
                                           AdPosition nativeAdPosition, bool isFullScreenNative,
                                           const std::string& specificID) {
    parts->nativeShows.ShowNative({.kind = NativeKind(isFullScreenNative),
                                   .specificID = specificID,
                                   .options = nativeAdOption,
                                   .style = nativeTempStyle,
                                   .rect = nativeRect,
                                   .anchor = nativeAdPosition});
}

// This form needs no rectangle: PreDefined makes position, width and height count. The sizes are
// tenths of the screen, so _30_Percent has the value 3 and means three tenths. Designated
// initializers must follow the order in which the request declares its fields.
void AdsManager_AdmobMediation::ShowNative(NativeAdPosition adPosition, NativePreDefineSize adWidth,
                                           NativePreDefineSize adHight,
                                           const std::optional<NativeAdOptions>& nativeAdOption,
                                           const std::optional<NativeTemplateStyle>& nativeTempStyle,
                                           bool isFullScreenNative, const std::string& specificID) {
    parts->nativeShows.ShowNative({.kind = NativeKind(isFullScreenNative),
                                   .specificID = specificID,
                                   .options = nativeAdOption,
                                   .style = nativeTempStyle,
                                   .type = NativeCustomType::PreDefined,
                                   .position = adPosition,
                                   .width = adWidth,
                                   .hight = adHight});
}

void AdsManager_AdmobMediation::HideNative(bool isFromFocus, bool isFullScreenNative) {
    parts->nativeShows.HideNative(isFromFocus, isFullScreenNative);
}

// TypeOf maps the narrow interstitial type to AdvertisementType, the key the shared loader uses
// for interstitials, rewarded ads and app-open ads alike.
void AdsManager_AdmobMediation::LoadInterstitial(InterstitialType type, const std::string& specificID) {
    parts->fullScreenLoads.Load(TypeOf(type), specificID);
}

// Unlike the banner query, loadIfNotLoaded is true by default, so code that polls this should pass
// false if it only wants the state.
bool AdsManager_AdmobMediation::IsInterstitialLoaded(InterstitialType interstitialType, bool onlyCheckThisTypeOfAd,
                                                     bool loadIfNotLoaded, const std::string& specificID) {
    return parts->fullScreenLoads.IsLoaded(TypeOf(interstitialType), onlyCheckThisTypeOfAd, loadIfNotLoaded,
                                           specificID);
}

// The request is filled by position: action, ID, timer, ad break. Reordering its fields would
// change the meaning of this call and of the other full-screen shows. The time scale travels apart
// from it.
void AdsManager_AdmobMediation::ShowInterstitial(InterstitialType interstitialType, float afterAdTimeScale,
                                                 AfterAd actionAfterAd, const std::string& specificID,
                                                 Seconds loadingAdBGTimer, bool showAdBreak) {
    parts->fullScreenShows.ShowInterstitial(TypeOf(interstitialType), afterAdTimeScale,
                                            {std::move(actionAfterAd), specificID, loadingAdBGTimer, showAdBreak});
}

void AdsManager_AdmobMediation::LoadRewardedAd(RewardedType rewardedType, const std::string& specificID) {
    parts->fullScreenLoads.Load(TypeOf(rewardedType), specificID);
}

bool AdsManager_AdmobMediation::IsRewardedLoaded(RewardedType rewardType, bool onlyCheckThisTypeOfAd,
                                                 bool loadIfNotLoaded, const std::string& specificID) {
    return parts->fullScreenLoads.IsLoaded(TypeOf(rewardType), onlyCheckThisTypeOfAd, loadIfNotLoaded, specificID);
}

// The request stops after the timer, so the ad-break field keeps its default; a rewarded show
// offers no choice of it.
void AdsManager_AdmobMediation::ShowRewardedAd(RewardedType rewardedType, AfterAd actionAfterAd,
                                               const std::string& specificID, Seconds loadingAdBGTimer) {
    parts->fullScreenShows.ShowRewardedAd(TypeOf(rewardedType),
                                          {std::move(actionAfterAd), specificID, loadingAdBGTimer});
}

void AdsManager_AdmobMediation::GetReward(bool AdCompleted) {
    parts->fullScreenShows.GetReward(AdCompleted);
}

// The event is static, so a reward can be announced without an instance, which lets another
// network use the same listeners.
void AdsManager_AdmobMediation::GetRewardCustomCode() {
    rewardEarned.Raise();
}

void AdsManager_AdmobMediation::LoadAppOpenAd(const std::string& specificID) {
    parts->fullScreenLoads.Load(AdvertisementType::AppOpen, specificID);
}

// The fixed true is onlyCheckThisTypeOfAd; the interstitial and rewarded queries leave that choice
// to the caller.
bool AdsManager_AdmobMediation::IsAppOpenAdLoaded(bool loadIfNotLoaded, const std::string& specificID) {
    return parts->fullScreenLoads.IsLoaded(AdvertisementType::AppOpen, true, loadIfNotLoaded, specificID);
}

// Takes no time scale, in contrast to the interstitial and the native page.
void AdsManager_AdmobMediation::ShowAppOpenAd(AfterAd actionAfterAd, const std::string& specificID,
                                              Seconds loadingAdBGTimer, bool showAdBreak) {
    parts->fullScreenShows.ShowAppOpenAd({std::move(actionAfterAd), specificID, loadingAdBGTimer, showAdBreak});
}

// The native page has a part of its own but takes the same kind of request as the other
// full-screen shows, with the fields in the same order.
void AdsManager_AdmobMediation::ShowNativeFullScreen(float afterAdTimeScale, AfterAd actionAfterAd,
                                                     const std::string& specificID, Seconds loadingAdBGTimer,
                                                     bool showAdBreak) {
    parts->nativePage.ShowNativeFullScreen(afterAdTimeScale,
                                           {std::move(actionAfterAd), specificID, loadingAdBGTimer, showAdBreak});
}

void AdsManager_AdmobMediation::HideNativeFullScreen() {
    parts->nativePage.HideNativeFullScreen();
}

Ref<Object> AdsManager_AdmobMediation::LoadingAdBG() {
    return parts->overlay.LoadingAdBG();
}

Ref<Object> AdsManager_AdmobMediation::LoadingAdsText() {
    return parts->overlay.LoadingAdsText();
}

Ref<Object> AdsManager_AdmobMediation::NativeFullScreen() {
    return parts->nativePage.PageObject();
}

Ref<CustomNativeOverlay> AdsManager_AdmobMediation::NativeFullScreenAdContentScript() {
    return parts->nativePage.ContentScript();
}

// The ad-break flag comes before the timer here, the reverse of their order in the show methods.
void AdsManager_AdmobMediation::ShowLoadingAdBG(bool showAdBreak, Seconds loadingAdBGTimer) {
    parts->overlay.ShowLoadingAdBG(showAdBreak, loadingAdBGTimer);
}

void AdsManager_AdmobMediation::SaveLoadingAdBGState() {
    parts->overlay.SaveLoadingAdBGState();
}

void AdsManager_AdmobMediation::HideLoadingAdBG() {
    parts->overlay.HideLoadingAdBG();
}

void AdsManager_AdmobMediation::AfterLoadingBGBannerToShow() {
    parts->overlay.AfterLoadingBGBannerToShow();
}

// While the object is inactive the action is dropped, not postponed, and the caller is not told.
// Don't rely on it for work that must happen.
void AdsManager_AdmobMediation::ActionsPerformWithDelay(std::function<void()> action, Seconds delay) {
    if (Owner().IsActiveInTree()) Run(ActionPerformIenumerator(std::move(action), delay));
}

// The action is taken by value so that the coroutine owns it across the wait; a reference could
// dangle once the caller returns. Real time lets the delay run out even when the game's time scale
// is 0.
Routine AdsManager_AdmobMediation::ActionPerformIenumerator(std::function<void()> action, Seconds delay) {
    co_await WaitReal(delay);
    try {
        // An empty action throws std::bad_function_call, which the handler below catches and logs
        // like any other standard exception. Types not derived from std::exception pass through.
        action();
    } catch (const std::exception& error) {
        parts->reporting.SendExceptionToCrashlytics(error, "ActionPerformIenumerator");
    }
}

// The switch is tested after the caller has built the message, so costly formatting is paid for
// even with the log off.
void AdsManager_AdmobMediation::ShowDebugLog(std::string_view message) const {
    if (isDebugLog) Log::Debug("<color=red>Admob Log :</color>{}", message);
}

}  // namespace kerbside
