// The panel that offers to take a banner away, for the rest of the run, in exchange for a reward video.

#include "engine/ui/UiRect.h"

#include <algorithm>
#include "game/shell/Ads.h"
#include "game/shell/AdsManager.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {
namespace {

using Subject = AdsManager::BannerTypesForBannerBG;

// One row ties a banner to its permission flag, its events and the place of the panel's content.
// The flag is a pointer to member, so the same code can clear either one.
struct Offer {
    Subject subject;
    AdsManager::BannerType banner;
    bool AdsManager::*isAllowed;
    std::string_view openedEvent, clickEvent, showEvent, completeEvent;
    /// Of the panel's first child.
    Vec2 anchorMin, anchorMax;
};

// The order counts: if both banners are showing, the cross opens the offer for the small one. Both
// places are 0.5175 wide; the small banner's is centred at 0.5, the large one's at 0.2775, away
// from the right edge.
const Offer offers[] = {
    {Subject::SmallBannerType, AdsManager::BannerType::SmallBannerType, &AdsManager::smallBannerBGVisibility,
     "SmallBannerBGCrossBtnClick", "SmallB_RewardedAdClick", "SmallB_RewardedAdShow", "SmallB_RewardedAdComplete",
     Vec2(0.24125f, 0.1974359f), Vec2(0.75875f, 0.7f)},
    {Subject::LargeBannerType, AdsManager::BannerType::LargeBannerType, &AdsManager::largeBannerBGvisibility,
     "LargeBannerBGCrossBtnClick", "LargeB_RewardedAdClick", "LargeB_RewardedAdShow", "LargeB_RewardedAdComplete",
     Vec2(0.01874999f, 0.1968056f), Vec2(0.53625f, 0.7004167f)},
};

// Gives null for `None`, which has no row, so callers must test the result.
const Offer* OfferFor(Subject subject) {
    const auto found = std::ranges::find(offers, subject, &Offer::subject);
    return found == std::end(offers) ? nullptr : found;
}

}  // namespace

void AdsManager::BannerBG_CloseButtonClick() {
    // Cleared first, so that if no banner is showing the subject stays `None` and the panel is not
    // opened by this call.
    BannerTypeForBannerBG = Subject::None;
    for (const Offer& offer : offers) {
        if (!IsBannerShowing(offer.banner)) continue;
        BannerTypeForBannerBG = offer.subject;
        BannerBG_Panel->SetActive(true);
        FirebaseAnalyticsManager::SendAnalytics(offer.openedEvent);
        return BannerBG_Panel->Child(0).Get<UiRect>()->SetPlace(Place::Anchors(offer.anchorMin, offer.anchorMax));
    }
}

void AdsManager::BannerBG_PanelWatchAd() {
    const Offer* offer = OfferFor(BannerTypeForBannerBG);
    if (offer) FirebaseAnalyticsManager::SendAnalytics(offer->clickEvent);
    AdRevenueAnalytics::SetData(AdType::Rewarded, ScreenName::BannerBG_PanelWatchAd, ButtonName::BannerBG_Remove);
    // The click has been reported by now, but the show event is sent only once a video is known to
    // be loaded.
    if (!IsRewardedLoaded()) return NoVideoNotice->SetActive(true);
    if (offer) FirebaseAnalyticsManager::SendAnalytics(offer->showEvent);
    ShowRewardedAd(RewardCode::BannerBackground);
}

void AdsManager::BannerBG_PanelAfterBannerCloseButton() {
    if (const Offer* offer = OfferFor(BannerTypeForBannerBG)) {
        // `ShowBanner` reads this flag on later requests and hides the banners instead of showing
        // this one.
        this->*offer->isAllowed = false;
        HideBanners();
        FirebaseAnalyticsManager::SendAnalytics(offer->completeEvent);
    }
    // Closing resets the subject, so it has to come after the lookup above.
    BannerBG_PanelClosePanel();
}

void AdsManager::BannerBG_PanelClosePanel() {
    BannerBG_Panel->SetActive(false);
    BannerTypeForBannerBG = Subject::None;
}

}  // namespace kerbside
