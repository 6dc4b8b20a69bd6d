#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "platform/ads/AdLayout.h"
#include "services/ads/AdVocabulary.h"

namespace kerbside {

/// Keeps a native ad over its object's rectangle, or at a predefined place, while it is enabled. A banner stands in
/// for it when the native page's back-fill order puts that first.
class CustomNativeOverlay : public Component {
public:
    mediation::NativeCustomType nativeType = mediation::NativeCustomType::PreDefined;
    // For a predefined place.
    mediation::NativeAdPosition adPosition = mediation::NativeAdPosition::Top;
    mediation::NativePreDefineSize width = mediation::NativePreDefineSize::_50_Percent;
    mediation::NativePreDefineSize hight = mediation::NativePreDefineSize::_50_Percent;
    /// For the object's own rectangle.
    AdPosition nativeAdPosition = AdPosition::Center;

    mediation::NativeAdType nativeAdType = mediation::NativeAdType::MediumRectNative;
    MediaAspectRatio mediaAspectPlacement = MediaAspectRatio::Any;
    AdChoicesPlacement adChoice = AdChoicesPlacement::TopRight;
    Color backgroundColor = Color::white;
    Color buttonBGColor{0, 1, 0, 1};
    Color buttonBGTextColor = Color::white;
    Color headingBGColor = Color::white;
    Color headingTextColor = Color::black;
    Color descriptionBGColor = Color::white;
    Color descriptionTextColor = Color::black;
    Color additionalBGColor = Color::white;
    Color additionalTextColor = Color::black;

    bool isFullScreenNative = false;
    std::string specificID;

    /// The template's name.
    static std::string GetNativeAdType(mediation::NativeAdType type);

private:
    void OnEnable() override;
    void OnDisable() override;

    NativeTemplateStyle Style() const;

    std::map<mediation::BannerType, bool> wasShowingWhenEnabled;
};

}  // namespace kerbside
