#include "services/ads/AdLifecycle.h"

#include "engine/audio/Audio.h"
#include "services/ads/AdParts.h"
#include "services/analytics/AdRevenueAnalytics.h"

namespace kerbside::mediation {
namespace {

constexpr std::string_view offerKey = "isAppOpenOnAppStateChange";
constexpr std::string_view offerKindKey = "isAppOpenOrNativeOnAppStateChange";
// From the moment of the return.
constexpr Seconds restoreDelay = 0.1s;
constexpr Seconds offerDelay = 0.3s;

}  // namespace

void AdLifecycle::OnPause() {
    // A second pause that comes before the first is undone must not save the first one's zero.
    if (!isFreezing || Time::Scale() != 0) manager.lastTimeScale = Time::Scale();
    isFreezing = true;
    Time::SetScale(0);
    lastAudioListenerState = Audio::IsListenerPaused();
    Audio::SetListenerPaused(true);
}

void AdLifecycle::OnResume() {
    // A missing overlay counts as down: the game gets its time back as well as its sound, or it would stay frozen.
    if (!parts.overlay.IsUp()) {
        After(offerDelay, [this] { OnAppStateChanged(); });
        RestoreTimeScale();
    } else {
        manager.IsAppOpenCanShow = true;
        if (manager.IsAdmobShowingFullScreenAd) {
            RestoreTimeScale();
        } else if (manager.isUTMShowingFullScreenAd) {
            // Cross-promotion gives time and sound back when its creative closes.
            isFreezing = false;
            return;
        } else {
            LeaveOverlay();
        }
    }
    // Any return may be the one whose ad never reported its close.
    parts.fullScreenShows.WatchForLostClose();
    Audio::SetListenerPaused(lastAudioListenerState);
}

void AdLifecycle::LeaveOverlay() {
    parts.overlay.HideLoadingAdBG();
    After(restoreDelay, [this] {
        RestoreTimeScale();
        // An overlay raised again in the meantime belongs to a new ad, which no banner may cover.
        if (!parts.overlay.IsUp()) parts.overlay.AfterLoadingBGBannerToShow();
    });
}

void AdLifecycle::RestoreTimeScale() {
    // A scale that the game has set in the meantime stands.
    if (std::exchange(isFreezing, false) && Time::Scale() == 0) Time::SetScale(manager.lastTimeScale);
}

void AdLifecycle::OnAppStateChanged() {
    if (!manager.isAutoReload || !manager.isAppOpenReloadAfterShow) return;
    // While an ad's close is still awaited, that ad may yet be on screen.
    if (manager.IsAppOpenCanShow && isAppOpen_OnAppStateChange && !parts.fullScreenShows.IsAwaitingClose()) {
        if (isAppOpenOrNative_OnAppStateChange) {
            OnMainThread([this] { OfferAppOpenAd(); })();
        } else {
            // Whatever the page does, the game gets back the time scale that it has now: a level frozen behind its
            // panel stays frozen when the page cannot open, and the page itself gives back what it found.
            manager.ShowNativeFullScreen(Time::Scale());
        }
    }
    manager.IsAppOpenCanShow = true;
}

void AdLifecycle::OfferAppOpenAd() {
    AdRevenueAnalytics::SetData(AdType::AppOpen, ScreenName::FocusInOut);
    if (manager.IsAppOpenAdLoaded()) manager.ShowAppOpenAd(manager.actionAfterAppOpenAdOnlyAppStateChange);
}

void AdLifecycle::OnFocus(bool focused) {
    if (!focused) return parts.banners.HideForNow();
    if (!parts.overlay.IsHoldingBanner()) parts.banners.ShowAgain();
}

void AdLifecycle::OnQuit() {
    parts.bannerRecords.SafeDisposeAllBanners();
    parts.nativeRecords.SafeDisposeAllNatives();
}

void AdLifecycle::AddRemoteDefaults() {
    AddRemoteDefault(offerKindKey, "True");
    AddRemoteDefault(offerKey, "True");
}

void AdLifecycle::UpdateRemote_OnAppStateChange() {
    ReadRemoteSwitch(offerKey, isAppOpen_OnAppStateChange);
    ReadRemoteSwitch(offerKindKey, isAppOpenOrNative_OnAppStateChange);
}

}  // namespace kerbside::mediation
