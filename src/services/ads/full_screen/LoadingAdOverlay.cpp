/*
 * Covers the game while a full-screen ad is on its way and afterwards puts back what it hid.
 * Announce raises the panel and, when the wait ends, blackens it and runs the caller's step.
 * Dismiss, called from outside or by the countdown, takes the panel down and brings back the
 * hidden banner or native ad.
 */
#include "services/ads/full_screen/LoadingAdOverlay.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/AdParts.h"

namespace kerbside::mediation {
namespace {

constexpr const char* loadingAdsTextDefault = "Loading AD . . .";
/// After the countdown.
constexpr Seconds longestStay = 3s;

Ref<Object> FindChild(const Object& parent, std::string_view description, bool (*matches)(const std::string& name)) {
    for (const Ref<Object>& child : parent.Children()) {
        if (matches(child->name)) return child;
    }
    Log::Error("{} was not found under {}", description, parent.Path());
    return {};
}

}  // namespace

Ref<Object> LoadingAdOverlay::LoadingAdBG() {
    // A failed search is not remembered, so the next call searches again.
    if (!panel) panel = FindChild(manager.Owner(), "loadingAdBG", [](auto& name) { return name == "loadingAdBG"; });
    return panel;
}

Ref<Object> LoadingAdOverlay::LoadingAdsText() {
    if (!label && LoadingAdBG()) {
        label = FindChild(*panel, "The label", [](auto& name) { return name.find("Text") != name.npos; });
    }
    return label;
}

void LoadingAdOverlay::Announce(const ShowRequest& request, Action show) {
    manager.IsAdmobShowingFullScreenAd = true;
    ShowLoadingAdBG(request.showAdBreak, request.loadingAdBGTimer);
    // A wait of zero or less, such as the request's default of -1 s, means the manager's own
    // delay.
    After(request.loadingAdBGTimer > 0s ? request.loadingAdBGTimer : manager.loadingAdTimeDelay, [this, show] {
        SaveLoadingAdBGState();
        show();
    });
}

void LoadingAdOverlay::ShowLoadingAdBG(bool showAdBreak, Seconds loadingAdBGTimer) {
    // The show is counted even without a panel, since late steps of an earlier show compare this
    // number.
    ++showNumber;
    if (!LoadingAdBG()) return;
    ResetLoadingAdBGState();
    SaveLastBannerStatus();
    panel->SetActive(true);
    // An older countdown left running would take the newly raised panel down too early.
    countdown.Stop();
    countdown = manager.Run(AutomaticDisableLoadingBG(showAdBreak, loadingAdBGTimer));
    parts.supervisor.ANRSupervisorObservation(ANRSupervisorObservingANRState::Start);
}

void LoadingAdOverlay::SaveLoadingAdBGState() {
    if (!LoadingAdBG()) return;
    // This must run once for each raise: a second run before ResetLoadingAdBGState would save the
    // black as the announcing colour.
    lastLoadingAdBGColor = std::exchange(panel->Get<Image>()->color, Color::black);
    if (LoadingAdsText()) label->SetActive(false);
}

void LoadingAdOverlay::ResetLoadingAdBGState() {
    panel->Get<Image>()->color = lastLoadingAdBGColor;
    if (LoadingAdsText()) label->SetActive(true);
    LoadingAdsTextUpdate(loadingAdsTextDefault);
}

void LoadingAdOverlay::LoadingAdsTextUpdate(std::string updateText) {
    if (label && label->Get<Text>()) label->Get<Text>()->text = std::move(updateText);
}

Routine LoadingAdOverlay::AutomaticDisableLoadingBG(bool showAdBreak, Seconds timeDuaration) {
    // With an ad break of 3 s the label counts 3, 2, 1, a second each, and the panel is dismissed
    // 3 s later, 6 s after it was raised. Without an ad break only the last 3 s apply.
    for (Seconds left = timeDuaration; showAdBreak && left > 0s; left -= 1s) {
        LoadingAdsTextUpdate(fmt::format("AD BREAK... {}", left.count()));
        co_await WaitReal(1s);
    }
    co_await WaitReal(longestStay);
    if (IsUp() && !parts.nativePage.IsOpen()) Dismiss();
}

void LoadingAdOverlay::HideLoadingAdBG() {
    if (LoadingAdBG()) panel->SetActive(false);
    countdown.Stop();
    parts.supervisor.ANRSupervisorObservation(ANRSupervisorObservingANRState::Stop);
}

void LoadingAdOverlay::AfterLoadingBGBannerToShow() {
    LoadLastBannerStatus();
    manager.IsAppOpenCanShow = true;
}

void LoadingAdOverlay::Dismiss() {
    HideLoadingAdBG();
    AfterLoadingBGBannerToShow();
}

void LoadingAdOverlay::SaveLastBannerStatus() {
    held = parts.banners.FirstShowing() ? Held::Banner : manager.IsNativeShow ? Held::Native : Held::Nothing;
    if (held == Held::Banner) parts.banners.HideForNow();
    if (held == Held::Native) manager.HideNative(true, false);
}

void LoadingAdOverlay::LoadLastBannerStatus() {
    // Emptying the field first means that a second call brings nothing back. A native ad returns
    // only while IsNativeShow is still set.
    const Held hidden = std::exchange(held, Held::Nothing);
    if (hidden == Held::Banner) parts.banners.ShowAgain();
    if (hidden == Held::Native && manager.IsNativeShow) parts.nativeShows.ShowAgain();
}

void LoadingAdOverlay::ForgetBanner() {
    if (IsHoldingBanner()) held = Held::Nothing;
}

}  // namespace kerbside::mediation
