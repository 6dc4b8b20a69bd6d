#pragma once

#include "platform/ads/AdNetwork.h"
#include "services/ads/AdPart.h"

namespace kerbside::mediation {

/// The black frame around a banner that lies at an anchor, when the settings ask for one.
class BannerBackground : public AdPart {
public:
    using AdPart::AdPart;

    void ShowBannerBG(const BannerView& banner, AdPosition pos, AdSize adSize);
    /// Only if the frame belongs to a banner of that size.
    void HideBannerBG(AdSize adSize);

private:
    Ref<UiRect> frame;
    AdSize bannerBGAdSize = AdSize::Banner();
};

}  // namespace kerbside::mediation
