/*
 * Turns a request into at most one native ad on screen. ShowNative fills in the style, remembers
 * ordinary requests and goes on only if something is loaded; ShowNativeInternal then passes the
 * gates, hides what is up, picks a record by rotation and renders it. The records belong to
 * NativeRecords and are reached by pointer, so the IsShowing and NumberOfImpression written here
 * are what HideNative and the reload rules read later.
 */
#include "services/ads/natives/NativeShows.h"

#include "services/ads/AdParts.h"
#include "services/ads/natives/NativeLayout.h"

namespace kerbside::mediation {

void NativeShows::ShowNative(NativeRequest request) {
    // Filled in before the request is remembered, so a style given once to an ordinary show
    // carries on through later shows that name none, full-screen ones included.
    if (!request.style) request.style = lastRequest.style;
    if (!request.IsFullScreen()) {
        if (request.options) parts.nativeRecords.nativeAdOptions = *request.options;
        lastRequest = request;
        // ShowAgain thus takes the next ad of the rotation and is not tied to one ad unit.
        lastRequest.specificID.clear();
    }
    if (IsNativeLoaded(request.kind, true, request.specificID, true)) return ShowNativeInternal(request);
    // The test has requested this kind already. A full-screen show requests the ordinary kind as well, unless it wants
    // one particular ad unit in a rectangle.
    if (request.IsFullScreen() && (request.specificID.empty() || !request.IsInRectangle())) {
        parts.nativeRecords.Load(NativeAdName::NativeOverlay, request.specificID);
    }
}

bool NativeShows::IsNativeLoaded(NativeAdName kind, bool loadIfNotLoaded, const std::string& specificID,
                                 bool isFullScreenPriorityCheck) {
    const bool countsBackFill =
        kind == NativeAdName::NativeOverlayFullScreen && isFullScreenPriorityCheck && specificID.empty();
    // Asks without loading, so that a request goes out below only when the entire back-fill order
    // has nothing ready.
    const auto hasNative = [&] { return parts.nativeRecords.IsLoaded(kind, false); };
    if (countsBackFill && parts.nativePage.FirstReady(hasNative)) return true;
    return parts.nativeRecords.IsLoaded(kind, loadIfNotLoaded, specificID);
}

void NativeShows::ShowNativeInternal(const NativeRequest& request) {
    // Comes before the hiding, so a request refused here leaves the ad on screen as it is.
    if (!PassesShowGates(request)) return;
    for (NativeOverlayClass* record : parts.nativeRecords.Loaded()) {
        record->Ad->Hide();
        record->IsShowing = false;
    }

    const AdUnits& fullScreenUnits = manager.adUnits[AdType::NativeFullScreen];
    // A full-screen request without a usable list of its own is checked against the ordinary list.
    const bool usesOwnList = request.IsFullScreen() && fullScreenUnits.isIdAvailable && !fullScreenUnits.IDs.empty();
    const AdUnits& units = usesOwnList ? fullScreenUnits : manager.adUnits[AdType::Native];
    if (!ShowGate(EnumName(request.kind))
             .Require(parts.nativeRecords.HasLoaded(units.IDs), "Native Not Available.\nAvailable Native Count : 0")) {
        return;
    }
    if (NativeOverlayClass* record = TakeNextInRotation(request)) return Render(*record, request);
    Trace("No {} Shown.\n{}", EnumName(request.kind),
          request.IsInRectangle() ? "Reason: Routemark Provided ID's Not Loaded."
                                  : "Reason : Maximum Native Checked. Not Found Required ID.");
}

bool NativeShows::PassesShowGates(const NativeRequest& request) {
    const std::string_view name = EnumName(request.kind);
    const auto isUsable = [this](AdType type) { return parts.identifiers.IsUsable(FormatOf(type)); };
    RequestGate gate = ShowGate(name);
    gate.Online().Initialized([this, request] { ShowNativeInternal(request); }).Memory(manager.NoSmallBannerBelow);
    if (request.IsInRectangle()) {
        gate.Require(request.IsFullScreen() || !parts.overlay.IsUp(), "LoadingAdBG active Self")
            .Require(static_cast<bool>(request.rect), "nativeRect is NULL");
    }
    if (!gate.Require(isUsable(AdType::Native) || isUsable(AdType::NativeFullScreen),
                      "Not Native Nor NativeFullScreen ID Available")) {
        return false;
    }
    // Tested here as well as in ShowNative, because the closure given to Initialized enters
    // without that test.
    if (!IsNativeLoaded(request.kind, true, request.specificID, true)) {
        Trace("No {} {}.\nID: {}\nReason : Not Loaded.", name, request.IsInRectangle() ? "Available" : "Shown",
              request.specificID);
        return false;
    }
    if (manager.isUTMShowingFullScreenAd) Trace("No {} Shown.\nReason: UTM Full Screen is Enabled.", name);
    return !manager.isUTMShowingFullScreenAd;
}

NativeOverlayClass* NativeShows::TakeNextInRotation(const NativeRequest& request) {
    const AdIdentifiers::IDs ids = parts.identifiers.ForContext(FormatOf(request.kind));
    std::size_t& index = nextIndex[request.kind];
    // With identifiers {A, B, C} and an index of 3, the index wraps to 0; if only B is loaded, its
    // record is returned and the index stands at 2, so the next show begins with C. An empty list
    // gives null at once.
    for (std::size_t tries = 0; tries < ids.size(); ++tries) {
        if (index >= ids.size()) index = 0;
        const std::string& id = ids[index++];
        for (NativeOverlayClass* record : parts.nativeRecords.Loaded()) {
            if (!AdIdentifiers::KeyHolds(record->ID, id)) continue;
            if (request.specificID.empty() || AdIdentifiers::KeyHolds(record->ID, request.specificID)) return record;
            Trace("No {} Shown.\nID: {}", EnumName(request.kind), record->ID);
        }
    }
    return nullptr;
}

void NativeShows::Render(NativeOverlayClass& record, const NativeRequest& request) {
    const NativeLayout layout = NativeLayout::For(request);
    const NativeTemplateStyle style = request.style.value_or(NativeTemplateStyle());
    Attempt("ShowAd", [&] { record.Ad->Render(style, layout.size, layout.placement); });
    record.IsShowing = true;
    ++record.NumberOfImpression;
    if (!request.IsFullScreen()) manager.IsNativeShow = true;
    Trace("Show {}.\nID: {}", EnumName(request.kind), record.ID);
    parts.reporting.ReportShow(FormatOf(request.kind));
}

void NativeShows::HideNative(bool isFromFocus, bool isFullScreenNative) {
    for (NativeOverlayClass* record : parts.nativeRecords.Loaded()) {
        // The flag is cleared as it is read, so a second hide finds nothing to do and cannot start
        // a second reload.
        if (!std::exchange(record->IsShowing, false)) continue;
        Attempt("HideNative", [&] { record->Ad->Hide(); });
        Trace("Hide NativeOverlay\nID :{}\nFrom Plugin :{}\nFullScreen :{}", record->ID, BoolText(isFromFocus),
              BoolText(isFullScreenNative));
        // A worn record is erased only after a delay, so the pointers in this loop stay good. A
        // hide from focus skips the reload and leaves IsNativeShow as it was.
        if (!isFromFocus) parts.nativeRecords.ReloadIfWorn(*record, NativeKind(isFullScreenNative));
    }
    if (!isFromFocus && !isFullScreenNative) manager.IsNativeShow = false;
}

}  // namespace kerbside::mediation
