/*
 * Keeps, for each kind of banner, whether the game wants it on screen and where it last lay.
 * `ShowBanner` marks the kind first and then either shows a loaded record or requests one that
 * shows itself on arrival. `BannerRecords` reads the mark when a load ends, so the mark must be
 * set before the request. A normal hide clears the mark, while a temporary one keeps it for
 * `ShowAgain`. Custom banners share the marks, but are placed and requested by `CustomBanners`.
 */
#include "services/ads/banners/Banners.h"

#include <algorithm>

#include "services/ads/AdParts.h"

namespace kerbside::mediation {
namespace {

/// In scaled time.
constexpr Seconds autoReloadInterval = 20s;

}  // namespace

void Banners::ShowBanner(BannerType banner, AdPosition pos) {
    // The network check runs first and hides banners when it fails, even for a custom banner,
    // which is then turned away because it needs a rectangle.
    if (!CheckOnline(banner) || banner == BannerType::CustomBannerType) return;
    MakeOnlyOne(banner);
    RememberPosition(banner, pos);
    // When nothing is loaded, this same call starts the request with the flag to show after
    // loading, so nothing is left to do here.
    if (IsBannerLoaded(banner, true, true)) ShowBannerInternal(banner, pos);
}

bool Banners::CheckOnline(BannerType banner) {
    if (manager.IsInternetConnection()) return true;
    // This also clears the marks, so `ShowAgain` finds nothing to bring back after a failed check.
    HideBanners();
    Trace("No {} Shown.\nReason: No Internet", EnumName(banner));
    return false;
}

void Banners::MakeOnlyOne(BannerType banner) {
    for (const BannerType other : bannersList) {
        // The kind itself is spared, so showing it again does not first hide its banner here.
        if (other != banner) HideBanner(other);
    }
    SetBannerShowing(banner, true);
}

void Banners::RememberPosition(BannerType banner, AdPosition pos) {
    // The centre does not replace a remembered anchor: a small banner last shown at the top and
    // then at the centre is still remembered at the top.
    if (pos != AdPosition::Center) kinds.at(banner).lastPosition = pos;
}

bool Banners::IsBannerLoaded(BannerType banner, bool loadIfNotLoaded, bool isShowAfterLoad) {
    if (!manager.IsInternetConnection()) return false;
    if (banner == BannerType::CustomBannerType) return parts.customBanners.IsLoaded(loadIfNotLoaded, isShowAfterLoad);
    // Any loaded record of the kind counts here; whether it fits the game's context is decided in
    // `ShowBannerInternal`.
    if (!parts.bannerRecords.Loaded(banner).empty()) return true;
    if (loadIfNotLoaded) LoadAd(banner, LastBannerPosition(banner), isShowAfterLoad);
    return false;
}

void Banners::ShowBannerInternal(BannerType banner, AdPosition pos) {
    const AdFormat& format = FormatOf(banner);
    // The gate is given this same call, with the arguments copied, to repeat once initialization
    // is done. The copies matter because the original call will have returned by then.
    if (!ShowGate(format.typeName)
             .Online()
             .Initialized([=, this] { ShowBannerInternal(banner, pos); })
             .Memory(manager.NoSmallBannerBelow)
             .Require(!manager.isUTMShowingFullScreenAd, "UTM Showing.")
             .Allowed(format)
             .Identified(format, "Not ID enable nor Testing Mode")) {
        return;
    }
    // Every kind is covered, the requested one included, since another record of that kind may be
    // the one on screen. The marks are left as they are.
    for (const BannerType kind : bannersList) {
        for (BannerClass* record : parts.bannerRecords.Loaded(kind)) record->Ad->Hide();
    }

    const std::vector<BannerClass*> fitting = parts.bannerRecords.LoadedForContext(banner);
    // Corrects the mark that `ShowBanner` set, if no loaded banner belongs to the present context.
    SetBannerShowing(banner, !fitting.empty());
    if (fitting.empty()) {
        LoadAd(banner, pos, false);
        return TraceNoneFits(banner);
    }
    BannerView& view = *fitting.front()->Ad;
    Trace("Show {}.\nID: {}\nPosition: {}", format.typeName, fitting.front()->ID, EnumName(pos));
    Attempt("ShowBannerInternal", [&] {
        // The view was placed when it was requested, and the anchor may have changed since. The
        // frame follows the same anchor.
        view.SetPosition(pos);
        parts.bannerBackground.ShowBannerBG(view, pos, SizeOf(banner));
    });
    view.Show();
    parts.reporting.ReportShow(format);
}

void Banners::TraceNoneFits(BannerType banner) const {
    Trace("No {} Ads Available\nReason: Routemark Provided ID's Not Loaded.", EnumName(banner));
}

void Banners::Preload(BannerType banner) {
    if (banner == BannerType::CustomBannerType) return parts.customBanners.PreLoadCustomBanner();
    // Passing false keeps the loaded banner off the screen until a show asks for it.
    LoadAd(banner, LastBannerPosition(banner), false);
}

void Banners::LoadAd(BannerType banner, AdPosition pos, bool isShowAfterLoad) {
    const AdFormat& format = FormatOf(banner);
    if (!LoadGate(format.typeName)
             .Online()
             .Initialized([=, this] { LoadAd(banner, pos, isShowAfterLoad); })
             .Memory(manager.NoSmallBannerBelow)
             .Allowed(format)
             .Identified(format)) {
        return;
    }
    for (const std::string& key : AdIdentifiers::RecordKeys(format, parts.identifiers.UnitsOf(format).IDs)) {
        // Only the first request really sent may show itself. With keys A, B and C where A already
        // has a record, A returns false, B is sent with the flag and C without it, so B and C do
        // not both appear.
        if (parts.bannerRecords.LoadBannerGeneral(key, banner, SizeOf(banner), pos, EnumName(pos), isShowAfterLoad)) {
            isShowAfterLoad = false;
        }
    }
}

std::optional<BannerType> Banners::FirstShowing() const {
    // If several kinds are marked, the order of `bannersList` decides.
    const auto found = std::ranges::find_if(bannersList, [this](BannerType kind) { return IsBannerShowing(kind); });
    return found == bannersList.end() ? std::nullopt : std::optional(*found);
}

void Banners::HideBanner(BannerType banner) {
    // Kinds that are not marked are skipped, which spares needless calls and log lines.
    if (IsBannerShowing(banner)) HideBannerInternal(banner, false);
}

void Banners::HideBanners() {
    for (const BannerType banner : bannersList) HideBanner(banner);
    parts.overlay.ForgetBanner();
}

void Banners::HideForNow() {
    for (const BannerType banner : bannersList) {
        // Passing true keeps the mark, and with it the knowledge of what to bring back.
        if (IsBannerShowing(banner)) HideBannerInternal(banner, true);
    }
}

void Banners::ShowAgain() {
    const std::optional<BannerType> banner = FirstShowing();
    if (banner == BannerType::CustomBannerType) {
        parts.customBanners.ShowAtLastRectangle();
    } else if (banner) {
        // Takes the full path of a new show, so the network is checked again and a banner that is
        // no longer loaded is requested.
        ShowBanner(*banner, LastBannerPosition(*banner));
    }
}

void Banners::HideBannerInternal(BannerType banner, bool isFromFocus) {
    for (BannerClass* record : parts.bannerRecords.Loaded(banner)) {
        Trace("Hide {}\nID: {}\nFrom Plugin :{}", EnumName(banner), record->ID, BoolText(isFromFocus));
        Attempt("HideBannerInternal", [&] { record->Ad->Hide(); });
    }
    // A mark cleared here also stops a banner still loading from showing itself when it arrives.
    if (!isFromFocus) SetBannerShowing(banner, false);
    // The frame is matched by size, not by kind. The two small kinds share one size, so hiding
    // either removes a frame drawn for the other.
    parts.bannerBackground.HideBannerBG(SizeOf(banner));
}

void Banners::BannerAutoReload_Start(BannerType bannerType) {
    if (std::exchange(lastBannerAutoReload, bannerType) == bannerType) return;
    autoReload.Stop();
    autoReload = manager.Run(AutoCheckBannerToLoad(bannerType));
}

Routine Banners::AutoCheckBannerToLoad(BannerType banner) {
    while (true) {
        // The wait comes first, so the earliest check is 20 seconds of scaled time after the
        // start.
        co_await Wait(autoReloadInterval);
        // The check itself is told not to load; `Preload` does that, without letting the banner
        // show itself.
        if (!IsBannerLoaded(banner, false, false)) Preload(banner);
    }
}

AdSize Banners::SizeOf(BannerType banner) {
    switch (banner) {
        case BannerType::LargeBannerType: return AdSize::MediumRectangle();
        case BannerType::AdaptiveBannerType: return AdSize::AnchoredAdaptive();
        case BannerType::SmartBannerType: return AdSize::SmartBanner();
        // Covers both small kinds. The custom banner is requested with its rectangle's size in
        // `CustomBanners` instead.
        default: return AdSize::Banner();
    }
}

AdPosition Banners::GetAdmobBannerPosition(BannerPosition pos) {
    switch (pos) {
        case BannerPosition::TopLeft: return AdPosition::TopLeft;
        case BannerPosition::TopCenter: return AdPosition::Top;
        case BannerPosition::TopRight: return AdPosition::TopRight;
        case BannerPosition::BottomLeft: return AdPosition::BottomLeft;
        case BannerPosition::BottomCenter: return AdPosition::Bottom;
        case BannerPosition::BottomRight: return AdPosition::BottomRight;
        // Positions without an anchor of their own become the centre, which `RememberPosition`
        // does not store.
        default: return AdPosition::Center;
    }
}

}  // namespace kerbside::mediation
