/*
 * Shows a full-screen page over the game and reports to the caller when it is closed.
 * ShowNativeFullScreen passes the gates, picks the content, keeps the caller's action and hands
 * Open to the overlay; HideNativeFullScreen closes the page, puts the sound back and runs that
 * action. The action and the saved audio state live in this object between the two calls. The page
 * itself is looked up afresh among the manager's children on each use, not cached.
 */
#include "services/ads/natives/NativePage.h"

#include <strings.h>
#include <algorithm>

#include "engine/audio/Audio.h"
#include "services/ads/AdParts.h"
#include "services/ads/natives/CustomNativeOverlay.h"

namespace kerbside::mediation {
namespace {

constexpr const char* pageName = "NativeFullScreen";
constexpr NativeAdName fullScreenKind = NativeAdName::NativeOverlayFullScreen;

}  // namespace

Ref<Object> NativePage::PageObject() const {
    for (const Ref<Object>& child : manager.Owner().Children()) {
        // Case is ignored and the first match wins, so a second child whose name differs only in
        // case is never reached.
        if (strcasecmp(child->name.c_str(), pageName) == 0) return child;
    }
    return {};
}

Ref<NativeFullScreenAdCustom> NativePage::Script() const {
    const Ref<Object> page = PageObject();
    return page ? page->Get<NativeFullScreenAdCustom>() : nullptr;
}

Ref<CustomNativeOverlay> NativePage::ContentScript() const {
    const Ref<Object> page = PageObject();
    return page ? page->GetInChildren<CustomNativeOverlay>(true) : nullptr;
}

bool NativePage::IsOpen() const {
    const Ref<Object> page = PageObject();
    return page && page->IsActive();
}

std::optional<NativePage::BackFill> NativePage::FirstReady(const std::function<bool()>& hasNative) const {
    const auto isReady = [&](BackFill entry) {
        if (entry == BackFill::NativeFullScreen) return hasNative();
        return manager.IsBannerLoaded(entry == BackFill::LargeBanner ? BannerType::LargeBannerType
                                                                     : BannerType::CustomBannerType);
    };
    const Ref<NativeFullScreenAdCustom> script = Script();
    if (!script) return {};
    // The order comes from the page's script: with {LargeBanner, NativeFullScreen} and both
    // loaded, the large banner is chosen and hasNative is not called.
    const auto found = std::ranges::find_if(script->BackFillPriority, isReady);
    return found == script->BackFillPriority.end() ? std::nullopt : std::optional(*found);
}

void NativePage::ShowNativeFullScreen(float afterAdTimeScale, const ShowRequest& request) {
    if (!ShowGate(pageName).Online() || !LoadGate(pageName).Memory(manager.NoNativeBelow)) {
        Time::SetScale(afterAdTimeScale);
        return Tell(request.actionAfterAd, false);
    }
    const std::optional<BackFill> content = ChooseContent(request.specificID);
    if (!content) return Tell(request.actionAfterAd, false);
    if (content == BackFill::NativeFullScreen && !request.specificID.empty()) {
        ContentScript()->specificID = request.specificID;
    }
    manager.IsAppOpenCanShow = false;
    nativeFullScreenActionAfterAd = request.actionAfterAd;
    parts.overlay.Announce(request, [this] { Open(); });
}

std::optional<NativePage::BackFill> NativePage::ChooseContent(const std::string& specificID) {
    RequestGate gate = ShowGate(pageName);
    if (!gate.Allowed(FormatOf(fullScreenKind))) return {};
    std::optional<BackFill> content = FirstReady([&] { return HasNative(specificID); });
    // A page whose order leaves out NativeFullScreen, or that has no script, can still show a
    // native ad this way.
    if (!content && HasNative(specificID)) content = BackFill::NativeFullScreen;
    return gate.Require(content && PageObject(), "Not Available.") ? content : std::nullopt;
}

bool NativePage::HasNative(const std::string& specificID) {
    if (parts.nativeRecords.IsLoaded(fullScreenKind, true, specificID)) return true;
    // IsLoaded has already asked for the specific ad unit, because its second argument is true, so
    // only the kind's own list is left to request.
    if (!specificID.empty()) parts.nativeRecords.Load(fullScreenKind);
    return false;
}

void NativePage::Open() {
    // Opening it again would save the page's own silence as the state to go back to.
    if (IsOpen()) return;
    PageObject()->SetActive(true);
    lastAudioListenerState_NativeFullScreen = Audio::IsListenerPaused();
    Audio::SetListenerPaused(true);
}

void NativePage::HideNativeFullScreen() {
    if (!IsOpen()) return;
    PageObject()->SetActive(false);
    manager.IsAdmobShowingFullScreenAd = false;
    parts.overlay.Dismiss();
    // Before the caller is told, so that whatever it does to the sound stands.
    Audio::SetListenerPaused(lastAudioListenerState_NativeFullScreen);
    // The action is taken out of the member before it runs, so if it opens the page again, the new
    // action is stored and not wiped afterwards.
    Tell(std::exchange(nativeFullScreenActionAfterAd, {}), true);
}

}  // namespace kerbside::mediation
