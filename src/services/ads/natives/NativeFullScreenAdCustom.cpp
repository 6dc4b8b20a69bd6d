/*
 * Runs the page's waiting time: it freezes the game, fills a bar and lets the close button work
 * once the bar is full. ShowNativeFullAd starts the fill, OnUpdate advances it, and OnCloseBtn
 * restores the time scale and has the manager hide the page. FetchData can replace the waiting
 * time.
 */
#include "services/ads/natives/NativeFullScreenAdCustom.h"

#include <charconv>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/AdRemoteSettings.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside {
namespace {

constexpr std::string_view remoteFullScreenNativeTimerKey = "FullScreenNativeCloseButtonTimer";

}  // namespace

void NativeFullScreenAdCustom::ShowNativeFullAd() {
    LastTimeScale = Time::Scale();
    Time::SetScale(0);
    timerTxt->Owner().SetActive(isShowRemainTimer);
    StartFilling();
}

void NativeFullScreenAdCustom::StartFilling() {
    currentTime = 0s;
    isFilling = true;
    ShowProgress(0);
}

void NativeFullScreenAdCustom::OnUpdate() {
    if (!isFilling) return;
    // Real time is needed, as game time stands still at scale 0.
    currentTime += Seconds(Time::RealDelta());
    const bool isComplete = currentTime >= FillerTime;
    // Completion is tested first, so a FillerTime of zero is never divided by.
    ShowProgress(isComplete ? 1 : currentTime / FillerTime);
    if (isComplete) OnCompleteFilling();
}

void NativeFullScreenAdCustom::ShowProgress(float fill) {
    if (Filler) Filler->fillAmount = fill;
    if (closeButton) closeButton->interactable = fill >= 1;
    // A fraction of a second is rounded up: 1.2 s into a wait of 5 s, 3.8 s are left and the label
    // says 4.
    timerTxt->text = fmt::format(" Wait {:.0f} Seconds", std::floor((FillerTime - currentTime).count() + 1));
}

void NativeFullScreenAdCustom::OnCompleteFilling() {
    isFilling = false;
    // This replaces the text that ShowProgress has just written, so it must run after it.
    timerTxt->text = "Close";
}

void NativeFullScreenAdCustom::OnCloseBtn() {
    if (isFilling || !Filler || Filler->fillAmount < 1) return;
    Time::SetScale(LastTimeScale);
    AdsManager_AdmobMediation::Instance()->HideNativeFullScreen();
}

void NativeFullScreenAdCustom::AddRemoteDefaults() const {
    mediation::AddRemoteDefault(remoteFullScreenNativeTimerKey, fmt::format("{}", FillerTime.count()));
}

void NativeFullScreenAdCustom::FetchData() {
    if (!mediation::HasRemoteValue(remoteFullScreenNativeTimerKey)) return;
    const std::string text = RemoteText(remoteFullScreenNativeTimerKey);
    int seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be an integer: "7" gives 7 s, while "7.5", "7s" or an empty text leaves
    // FillerTime as it was.
    if (error == std::errc() && end == text.data() + text.size()) FillerTime = Seconds(seconds);
}

}  // namespace kerbside
