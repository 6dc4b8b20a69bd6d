/*
 * Shows a banner over an interface rectangle by matching loaded banners against its size.
 * `ShowBanner` stores the rectangle, and the later steps read it from there, so it must be set
 * before any of them runs. If a loaded banner fits, it is moved to the rectangle's corner and
 * shown; if not, one is requested in the rectangle's size. Records and marks live in
 * `BannerRecords` and `Banners`, which this class shares with the anchored kinds.
 */
#include "services/ads/banners/CustomBanners.h"

#include "engine/ui/UiRect.h"
#include "services/ads/AdGeometry.h"
#include "services/ads/AdParts.h"

namespace kerbside::mediation {
namespace {

constexpr BannerType custom = BannerType::CustomBannerType;
constexpr std::string_view typeName = EnumName(custom);
/// In pixels.
constexpr float sizeTolerance = 10;

}  // namespace

void CustomBanners::ShowBanner(BannerType banner, Ref<UiRect> rectTransform) {
    // Comes before the checks on the arguments, so being offline hides the banners even when the
    // call is faulty.
    if (!parts.banners.CheckOnline(banner)) return;
    if (banner != custom) return Trace("No {} Shown.\nReason: No CustomBanner Calls", EnumName(banner));
    if (!rectTransform) return Trace("No {} Shown.\nReason: rectTransform = null", typeName);
    // Sets the mark before any request, because a loaded banner shows itself only while its kind
    // is marked.
    parts.banners.MakeOnlyOne(custom);
    // `IsLoaded` on the next line measures against this rectangle, so the order matters.
    lastCustomBannerRectTransform = rectTransform;
    if (IsLoaded(true, true)) ShowBannerInternal();
}

bool CustomBanners::IsLoaded(bool loadIfNotLoaded, bool isShowAfterLoad) {
    if (!lastCustomBannerRectTransform) return false;
    // Searches loaded custom banners of every context; `ShowBannerInternal` narrows them to the
    // present one.
    if (FindFitting(parts.bannerRecords.Loaded(custom), "Available.\nReason : Banner Widht/Heigh NULL")) return true;
    if (loadIfNotLoaded) LoadAd(isShowAfterLoad);
    return false;
}

void CustomBanners::PreLoadCustomBanner() {
    // Without an earlier rectangle there is no size to request.
    if (lastCustomBannerRectTransform) return LoadAd(false);
    Trace("CustomBanner Not Loaded.\nReason : lastCustomBannerRectTransform is NULL");
}

void CustomBanners::ShowBannerInternal() {
    const AdFormat& format = FormatOf(custom);
    // The repeated call takes no arguments: it uses whichever rectangle is the last one by then.
    if (!ShowGate(typeName)
             .Online()
             .Identified(format, "Not CustomBannerID enable Nor TestMode Enable")
             .Initialized([this] { ShowBannerInternal(); })
             .Memory(manager.NoSmallBannerBelow)
             .Allowed(format)
             .Require(!manager.isUTMShowingFullScreenAd, "UTM Showing.")) {
        return;
    }
    // Other kinds were already hidden by `MakeOnlyOne`, so only custom banners are left to clear.
    for (BannerClass* record : parts.bannerRecords.Loaded(custom)) record->Ad->Hide();

    BannerClass* record =
        FindFitting(parts.bannerRecords.LoadedForContext(custom), "Shown.\nReason : Banner Width/Height NULL");
    // With no fitting record the mark is cleared, so the kind does not count as showing while
    // nothing is there.
    parts.banners.SetBannerShowing(custom, record != nullptr);
    if (!record) return parts.banners.TraceNoneFits(custom);
    Trace("Show {}, Pos: {}.\nID: {}", typeName, DescribePlace(), record->ID);
    // The rectangle may have moved since the request. The corner is in whole dp and the view takes
    // pixels: at 2.5 pixels per dp, a corner at 40 dp lies at 100 pixels.
    record->Ad->SetPosition(Corner() * PixelsPerDp());
    record->Ad->Show();
    parts.reporting.ReportShow(format);
}

void CustomBanners::LoadAd(bool isShowAfterLoad) {
    const AdFormat& format = FormatOf(custom);
    // The repeated call goes through `IsLoaded` instead of straight back here, so nothing is
    // requested if a fitting banner has loaded in the meantime.
    if (!LoadGate(typeName)
             .Online()
             .Initialized([=, this] { IsLoaded(true, isShowAfterLoad); })
             .Memory(manager.NoSmallBannerBelow, "Low Available Memory.")
             .Identified(format)) {
        return;
    }
    const Vec2 ownSize = lastCustomBannerRectTransform->Size();
    // The network is asked for whole dp, measured on the screen, while the key below uses the
    // rectangle's own size.
    const glm::ivec2 dp = WholeDp(RectTransformToScreenSpace(*lastCustomBannerRectTransform).Size());
    for (const std::string& id : parts.identifiers.UnitsOf(format).IDs) {
        // The size is part of the key, so a rectangle of 300 by 60 and one of 300 by 80 get
        // separate records for the same identifier. Two rectangles of equal size share one,
        // wherever they lie.
        const std::string key = AdIdentifiers::RecordKey(format, fmt::format("({},{})", ownSize.x, ownSize.y), id);
        parts.bannerRecords.LoadBannerGeneral(key, custom, {dp.x, dp.y}, Corner() * PixelsPerDp(), DescribePlace(),
                                              isShowAfterLoad);
    }
}

BannerClass* CustomBanners::FindFitting(const std::vector<BannerClass*>& records,
                                        std::string_view unknownSizeText) const {
    for (BannerClass* record : records) {
        const std::optional<Vec2> size = record->Ad->SizeInPixels();
        if (!size) {
            Trace("No {} {}", typeName, unknownSizeText);
            break;
        }
        // The sizes may differ a little, as the request was in whole dp. The limit is exclusive
        // for both sides: against a rectangle of 600 by 100 pixels, a banner of 609 by 100 fits
        // and one of 610 by 100 does not.
        const Vec2 difference = glm::abs(*size - SizeInPixels(*lastCustomBannerRectTransform));
        if (difference.x < sizeTolerance && difference.y < sizeTolerance) return record;
    }
    return nullptr;
}

Vec2 CustomBanners::Corner() const {
    return WholeDp(RectTransformToScreenSpace(*lastCustomBannerRectTransform).min);
}

std::string CustomBanners::DescribePlace() const {
    // The two pairs in the text have different units: the corner is in dp, the size in the
    // rectangle's own units.
    const Vec2 size = lastCustomBannerRectTransform->Size();
    return fmt::format("({}, {}), Size: ({}, {})", Corner().x, Corner().y, size.x, size.y);
}

}  // namespace kerbside::mediation
