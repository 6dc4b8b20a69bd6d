/*
 * Requests banners and keeps one record for each key. A request stores its record with `IsLoaded`
 * false; network events then find the record by key and mark it loaded, or erase it when the load
 * fails. The two lookups offer loaded records to the code that shows banners. Whether a banner
 * appears by itself on loading depends both on its own flag and on whether `Banners` still marks
 * its kind as showing.
 */
#include "services/ads/banners/BannerRecords.h"

#include <algorithm>

#include "services/ads/AdParts.h"

namespace kerbside::mediation {

bool BannerRecords::LoadBannerGeneral(const std::string& key, BannerType type, AdSize adSize,
                                      const AdPlacement& placement, std::string_view where, bool isShowAfterLoad) {
    // A record that is still loading counts too, so repeated calls do not send a second request
    // for the same key.
    if (BannerData.contains(key) || !AdIdentifiers::CheckKey(key, EnumName(type))) return false;
    // The handler carries the key and kind instead of a pointer to the record, which does not
    // exist yet at this point and may be erased later.
    auto view = AdNetwork::Get().LoadBanner(AdIdentifiers::AdUnitOf(key), adSize, placement,
                                            OnMainThread(std::bind_front(&BannerRecords::OnEvent, this, key, type)));
    BannerData[key] = {.ID = key, .AdType = type, .IsShowAfterLoad = isShowAfterLoad, .Ad = std::move(view)};
    parts.reporting.SendAnalytics(FormatOf(type).event, ParameterValue::AdRequestSend);
    Trace("{} Request Send, Pos: {}.\nID: {}", EnumName(type), where, key);
    return true;
}

std::vector<BannerClass*> BannerRecords::Loaded(BannerType type) {
    std::vector<BannerClass*> loaded;
    for (auto& [key, record] : BannerData) {
        // Map nodes stay where they are when others are added, so these pointers break only when
        // their own record is erased.
        if (record.AdType == type && record.IsLoaded) loaded.push_back(&record);
    }
    return loaded;
}

std::vector<BannerClass*> BannerRecords::LoadedForContext(BannerType type) {
    std::vector<BannerClass*> fitting;
    // The outer loop runs over the identifiers, so their order decides: for identifiers A, B and
    // records stored as B, A, the result starts with A. `ShowBannerInternal` in `Banners` takes
    // the first.
    for (const std::string& id : parts.identifiers.ForContext(FormatOf(type))) {
        std::ranges::copy_if(Loaded(type), std::back_inserter(fitting),
                             [&](const BannerClass* record) { return AdIdentifiers::KeyHolds(record->ID, id); });
    }
    return fitting;
}

void BannerRecords::OnEvent(const std::string& key, BannerType type, const AdEvent& event) {
    parts.reporting.ReportEvent(FormatOf(type), key, event);
    switch (event.kind) {
        case AdEvent::Kind::Loaded:
            // The record may have been disposed of between the request and this event.
            if (BannerData.contains(key)) OnLoaded(BannerData.at(key));
            break;
        case AdEvent::Kind::LoadFailed:
            Trace("{} Failed To Load.\nID: {}\nReason: {}", EnumName(type), key, event.error);
            // Erasing the record frees the key; otherwise the duplicate check in
            // `LoadBannerGeneral` would block another try.
            SafeRemoveBanner(key);
            break;
        case AdEvent::Kind::Opened:
        // Touching a banner can take the player out of the game, and this flag is lowered for that
        // case.
        case AdEvent::Kind::Clicked: manager.IsAppOpenCanShow = false; break;
        default: break;
    }
}

void BannerRecords::OnLoaded(BannerClass& record) {
    const std::string_view name = EnumName(record.AdType);
    record.IsLoaded = true;
    Trace("{} Loaded.\nID: {}", name, record.ID);
    // The player may have moved on while the banner loaded, so the kind must still be wanted.
    if (parts.banners.IsBannerShowing(record.AdType)) {
        // The flag is cleared as it is read, so a further Loaded event for the same record does
        // not call `Show` again.
        if (std::exchange(record.IsShowAfterLoad, false)) record.Ad->Show();
    } else if (record.AdType == BannerType::CustomBannerType) {
        Trace("No {0} Shown after Loaded.\nReason : Already Hide This {0}", name);
    } else {
        Trace("No {0} Shown after Loaded.\nReason : {0} Status Found Hidden", name);
    }
}

}  // namespace kerbside::mediation
