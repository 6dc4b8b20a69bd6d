#pragma once

#include "services/ads/AdPart.h"
#include "services/ads/full_screen/ShowRequest.h"
#include "services/ads/natives/NativeFullScreenAdCustom.h"

namespace kerbside::mediation {

/// Opens and closes the native full-screen page, which is the manager's child "NativeFullScreen".
class NativePage : public AdPart {
public:
    using BackFill = NativeFullScreenAdCustom::NativeFullScreenBackFillEnum;
    using AdPart::AdPart;

    // Empty when the manager has no page.
    Ref<Object> PageObject() const;
    Ref<NativeFullScreenAdCustom> Script() const;
    Ref<CustomNativeOverlay> ContentScript() const;
    bool IsOpen() const;

    /// The first entry of the page's back-fill order that has an ad. `hasNative` is asked only if its turn comes.
    std::optional<BackFill> FirstReady(const std::function<bool()>& hasNative) const;

    /// The time scale is set only for a refusal for want of a network or of memory.
    void ShowNativeFullScreen(float afterAdTimeScale, const ShowRequest& request);
    void HideNativeFullScreen();

private:
    /// What the page will show. Empty, with the reason logged, when there is nothing.
    std::optional<BackFill> ChooseContent(const std::string& specificID);
    /// Without one it requests the specific ad unit, and the kind's own as well.
    bool HasNative(const std::string& specificID);
    void Open();

    AfterAd nativeFullScreenActionAfterAd;
    bool lastAudioListenerState_NativeFullScreen = false;
};

}  // namespace kerbside::mediation
