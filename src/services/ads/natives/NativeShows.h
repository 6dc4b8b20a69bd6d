#pragma once

#include "services/ads/AdPart.h"

namespace kerbside::mediation {

struct NativeOverlayClass;

/// Where and how a native ad is to be shown.
struct NativeRequest {
    NativeAdName kind = NativeAdName::NativeOverlay;
    std::string specificID;
    std::optional<NativeAdOptions> options;
    std::optional<NativeTemplateStyle> style;

    NativeCustomType type = NativeCustomType::SetAsThisRectObject;
    // For a rectangle. With the centre as its anchor, the ad lies at the rectangle's own corner.
    Ref<UiRect> rect;
    AdPosition anchor = AdPosition::Center;
    // For a predefined place.
    NativeAdPosition position = NativeAdPosition::BottomRight;
    NativePreDefineSize width = NativePreDefineSize::_50_Percent;
    NativePreDefineSize hight = NativePreDefineSize::_50_Percent;

    bool IsFullScreen() const { return kind == NativeAdName::NativeOverlayFullScreen; }
    bool IsInRectangle() const { return type == NativeCustomType::SetAsThisRectObject; }
};

/// Puts the loaded native ads on screen in turn, one at a time, and remembers how the ordinary kind was last shown.
class NativeShows : public AdPart {
public:
    using AdPart::AdPart;

    /// With nothing loaded it only asks for an ad.
    void ShowNative(NativeRequest request);
    void ShowAgain() { ShowNative(lastRequest); }
    void HideNative(bool isFromFocus, bool isFullScreenNative);
    /// With the priority check, a banner that the native page may fall back on counts as a full-screen native.
    bool IsNativeLoaded(NativeAdName kind, bool loadIfNotLoaded, const std::string& specificID,
                        bool isFullScreenPriorityCheck);

private:
    void ShowNativeInternal(const NativeRequest& request);
    bool PassesShowGates(const NativeRequest& request);
    NativeOverlayClass* TakeNextInRotation(const NativeRequest& request);
    void Render(NativeOverlayClass& record, const NativeRequest& request);

    NativeRequest lastRequest;
    /// For each kind, the place in its list of identifiers where the next show begins.
    std::map<NativeAdName, std::size_t> nextIndex;
};

}  // namespace kerbside::mediation
