#pragma once

#include <array>

#include "services/ads/AdPart.h"

namespace kerbside::mediation {

/// Knows which banner the game wants on screen, and shows those that lie at an anchor. One kind shows at a time.
class Banners : public AdPart {
public:
    static constexpr std::array bannersList = {BannerType::SmallBannerType, BannerType::SmallBannerGamePlayType,
                                               BannerType::LargeBannerType, BannerType::AdaptiveBannerType,
                                               BannerType::SmartBannerType, BannerType::CustomBannerType};

    using AdPart::AdPart;

    void ShowBanner(BannerType banner, AdPosition pos);
    bool IsBannerLoaded(BannerType banner, bool loadIfNotLoaded, bool isShowAfterLoad);
    /// Requests a kind at its remembered place, without showing it.
    void Preload(BannerType banner);

    bool IsBannerShowing(BannerType banner) const { return kinds.at(banner).isShowing; }
    void SetBannerShowing(BannerType banner, bool status) { kinds.at(banner).isShowing = status; }
    std::optional<BannerType> FirstShowing() const;
    AdPosition LastBannerPosition(BannerType banner) const { return kinds.at(banner).lastPosition; }
    static AdPosition GetAdmobBannerPosition(BannerPosition pos);

    void HideBanner(BannerType banner);
    void HideBanners();
    /// Takes the banners off the screen but leaves them marked as showing, for `ShowAgain`.
    void HideForNow();
    /// Only the first kind that is marked comes back.
    void ShowAgain();

    void BannerAutoReload_Start(BannerType bannerType);
    void BannerAudoReload_Stop() { autoReload.Stop(); }

    // Steps that the custom banner shares.
    /// Without a network every banner is hidden.
    bool CheckOnline(BannerType banner);
    /// Marks a kind as showing and hides the others.
    void MakeOnlyOne(BannerType banner);
    void TraceNoneFits(BannerType banner) const;

private:
    struct Kind {
        AdPosition lastPosition;
        bool isShowing = false;
    };

    static AdSize SizeOf(BannerType banner);
    void ShowBannerInternal(BannerType banner, AdPosition pos);
    void LoadAd(BannerType banner, AdPosition pos, bool isShowAfterLoad);
    void HideBannerInternal(BannerType banner, bool isFromFocus);
    void RememberPosition(BannerType banner, AdPosition pos);
    Routine AutoCheckBannerToLoad(BannerType banner);

    std::map<BannerType, Kind> kinds = {
        {BannerType::SmallBannerType, {AdPosition::Top}},
        {BannerType::SmallBannerGamePlayType, {AdPosition::Top}},
        {BannerType::LargeBannerType, {AdPosition::BottomRight}},
        {BannerType::AdaptiveBannerType, {AdPosition::Bottom}},
        {BannerType::SmartBannerType, {AdPosition::Top}},
        {BannerType::CustomBannerType, {AdPosition::Center}},
    };
    RoutineHandle autoReload;
    BannerType lastBannerAutoReload = BannerType::SmallBannerType;
};

}  // namespace kerbside::mediation
