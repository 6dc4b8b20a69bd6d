/*
 * Requests full-screen ads, keeps one record for each key and drops it when the ad fails or
 * closes. LoadAd turns identifiers into keys and LoadGeneral sends the requests; the network's
 * events then come back through OnEvent, which reports them and picks the handler. Find and
 * HasLoaded count only records whose IsLoaded has been set. A key that is still in
 * AdvertisementData is not requested again, so a reload has to come after Remove.
 */
#include "services/ads/full_screen/FullScreenRecords.h"

#include <algorithm>

#include "services/ads/AdParts.h"

namespace kerbside::mediation {

void FullScreenRecords::LoadAd(AdvertisementType type, const std::string& specificID) {
    const AdFormat& format = FormatOf(type);
    if (!specificID.empty() && HasLoaded(type, specificID)) return;
    AdIdentifiers::IDs onlyOne{specificID};
    AdIdentifiers::IDs& ids = specificID.empty() ? parts.identifiers.UnitsOf(format).IDs : onlyOne;
    for (const std::string& key : AdIdentifiers::RecordKeys(format, ids)) LoadGeneral(key, type);
}

void FullScreenRecords::LoadGeneral(const std::string& key, AdvertisementType type) {
    if (AdvertisementData.contains(key) || !AdIdentifiers::CheckKey(key, EnumName(type))) return;
    auto ad =
        AdNetwork::Get().LoadFullScreen(AdIdentifiers::AdUnitOf(key), KindOf(type).networkFormat,
                                        OnMainThread(std::bind_front(&FullScreenRecords::OnEvent, this, key, type)));
    // The record starts with IsLoaded false, so it blocks a second request for the key while Find
    // still passes it over.
    AdvertisementData[key] = {.ID = key, .AdType = type, .Ad = std::move(ad)};
    Trace("{} Request Send.\nID: {}", EnumName(type), key);
    parts.reporting.SendAnalytics(FormatOf(type).event, ParameterValue::AdRequestSend);
}

AdvertisementGeneric* FullScreenRecords::Find(AdvertisementType type, const std::string& specificID) {
    const auto ids = specificID.empty() ? parts.identifiers.ForContext(FormatOf(type)) : std::vector{specificID};
    // The identifiers form the outer loop, so their order decides and not the map's: with ids
    // {"high", "base"} and both loaded, the record for "high" is returned. The pointer stays valid
    // until that record is erased, since a std::map does not move its entries.
    for (const std::string& id : ids) {
        for (auto& [key, record] : AdvertisementData) {
            if (record.IsLoaded && record.AdType == type && AdIdentifiers::KeyHolds(key, id)) return &record;
        }
    }
    return nullptr;
}

bool FullScreenRecords::HasLoaded(AdvertisementType type, const std::string& specificID) {
    if (specificID.empty()) return Find(type, {}) != nullptr;
    return std::ranges::any_of(AdvertisementData, [&](const auto& entry) {
        return entry.second.IsLoaded && AdIdentifiers::KeyHolds(entry.first, specificID);
    });
}

void FullScreenRecords::OnEvent(const std::string& key, AdvertisementType type, const AdEvent& event) {
    parts.reporting.ReportEvent(FormatOf(type), key, event);
    switch (event.kind) {
        case AdEvent::Kind::Loaded: OnLoaded(key, type); break;
        case AdEvent::Kind::LoadFailed:
            if (Remove(key)) Trace("{} Failed To Load.\nID: {}\nReason: {}", EnumName(type), key, event.error);
            ReloadAfterFailure(key, type);
            break;
        case AdEvent::Kind::Opened: OnOpened(type); break;
        case AdEvent::Kind::ShowFailed: OnShowFailed(key, type, event.error); break;
        case AdEvent::Kind::Clicked: manager.IsAppOpenCanShow = false; break;
        case AdEvent::Kind::Rewarded: parts.fullScreenShows.OnRewarded(); break;
        case AdEvent::Kind::Closed: OnClosed(key, type); break;
        default: break;
    }
}

void FullScreenRecords::OnLoaded(const std::string& key, AdvertisementType type) {
    // A load ends the family's run of failures, even if its own record is gone, so the next
    // failure waits 5 s again.
    reloadDelays.erase(KindOf(type).family.main);
    if (!AdvertisementData.contains(key)) return;
    AdvertisementData.at(key).IsLoaded = true;
    Trace("{} Loaded.\nID: {}", EnumName(type), key);
}

void FullScreenRecords::OnOpened(AdvertisementType type) {
    const EventName event = FormatOf(type).event;
    Queue([reportedAs = FormatOf(KindOf(type).family.main).type] { AdReporting::ReportShowing(reportedAs); });
    if (type != AdvertisementType::AppOpen) manager.IsAppOpenCanShow = false;
    parts.reporting.SendAnalytics(event, ParameterValue::AdShow);
    parts.reporting.SendAnalytics(fmt::format("{}_Show", EnumName(event)));
    parts.bannerBackground.HideBannerBG(AdSize::Banner());
}

void FullScreenRecords::OnClosed(const std::string& key, AdvertisementType type) {
    manager.IsAppOpenCanShow = false;
    parts.fullScreenShows.OnClosed(type);
    if (Remove(key)) Trace("{} Closed.\nID: {}", EnumName(type), key);
    // There is no wait here, unlike after a failure. The request must follow Remove, as
    // LoadGeneral skips a key that still has a record. The lambda holds its own copy of the key.
    if (ReloadsItself(type)) Queue([=, this] { LoadGeneral(key, type); });
    parts.reporting.SendAnalytics(FormatOf(type).event, ParameterValue::AdComplete);
}

void FullScreenRecords::OnShowFailed(const std::string& key, AdvertisementType type, const std::string& error) {
    const bool isInterstitial = KindOf(type).family.main == AdvertisementType::Interstitial;
    if (Remove(key)) {
        Trace("{} Failed To Show.{}\nID: {}\nReason: {}", EnumName(type), isInterstitial ? error : "", key, error);
    }
    parts.fullScreenShows.OnShowFailed(type);
    ReloadAfterFailure(key, type);
}

bool FullScreenRecords::ReloadsItself(AdvertisementType type) const {
    // Both the general switch and the family's own must be on.
    return manager.isAutoReload && manager.*KindOf(type).family.reloadSwitch;
}

void FullScreenRecords::ReloadAfterFailure(const std::string& key, AdvertisementType type) {
    if (!ReloadsItself(type)) return;
    // try_emplace leaves an existing wait alone, and the wait is used before it is doubled, so
    // failures in a row wait 5, 10, 20, 30 and 30 s. The keys of one family share it: two that
    // fail one after the other, with no load between, wait 5 and 10 s.
    Seconds& delay = reloadDelays.try_emplace(KindOf(type).family.main, autoReloadAdTime).first->second;
    After(delay, [=, this] { LoadGeneral(key, type); });
    delay = std::min(delay * 2, maxReloadAdTime);
}

}  // namespace kerbside::mediation
