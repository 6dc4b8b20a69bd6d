#pragma once

#include "services/ads/AdPart.h"

namespace kerbside::mediation {

struct BannerClass;

/// Fits the custom banner to a rectangle of the interface. A loaded one is of use only for a rectangle of its own size.
class CustomBanners : public AdPart {
public:
    using AdPart::AdPart;

    void ShowBanner(BannerType banner, Ref<UiRect> rectTransform);
    void ShowAtLastRectangle() { ShowBanner(BannerType::CustomBannerType, lastCustomBannerRectTransform); }
    /// For the last rectangle.
    bool IsLoaded(bool loadIfNotLoaded, bool isShowAfterLoad);
    void PreLoadCustomBanner();

private:
    void ShowBannerInternal();
    void LoadAd(bool isShowAfterLoad);
    /// The first that is as large as the rectangle. A size that the network does not know ends the search.
    BannerClass* FindFitting(const std::vector<BannerClass*>& records, std::string_view unknownSizeText) const;
    /// In whole dp.
    Vec2 Corner() const;
    std::string DescribePlace() const;

    Ref<UiRect> lastCustomBannerRectTransform;
};

}  // namespace kerbside::mediation
