/*
 * Keeps the native ads in a map by key, from request to disposal. Load passes the gates and turns
 * identifiers into keys, LoadNativeGeneral sends one request per key, and OnEvent takes the
 * network's answer, which marks the record loaded or has it removed. A key present in the map is
 * not requested again, so a record has to be erased before its replacement can be asked for. Once
 * an ad is hidden, ReloadIfWorn applies the remote rules and leads through DestroyNativeOverlay
 * back to Load.
 */
#include "services/ads/natives/NativeRecords.h"

#include <algorithm>

#include "services/ads/AdParts.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside::mediation {
namespace {

constexpr Seconds removalDelay = 0.05s;
constexpr Seconds replacementDelay = 0.4s;
// Counted from the erasure: a worn ad is erased 0.4 s after ReloadIfWorn and requested again at
// about 0.9 s.
constexpr Seconds reloadDelay = 0.5s;

struct KindTexts {
    NativeAdName kind;
    std::string_view loadName;
    // The remote keys of its reload rule.
    std::string_view onClick;
    std::string_view onImpressions;
    std::string_view impressionCount;
};

// LoadName indexes this table by the enumerator's value, so the rows must stand in the order of
// NativeAdName, and a new kind needs its row at the matching place.
constexpr KindTexts kindTexts[] = {
    {NativeAdName::NativeOverlay, "NativeOverlay", "isNativeReloadOnCTR", "isNativeReloadOnNumberOfImpression",
     "nativeReloadOnNumberOfImpressionCount"},
    {NativeAdName::NativeOverlayFullScreen, "NativeFullScreen", "isNativeFullScreenReloadOnCTR",
     "isNativeFullScreenReloadOnNumberOfImpression", "nativeFullScreenReloadOnNumberOfImpressionCount"},
};

std::string_view LoadName(NativeAdName kind) {
    return kindTexts[static_cast<int>(kind)].loadName;
}

}  // namespace

void NativeRecords::Load(NativeAdName kind, std::string specificID) {
    if (!PassesLoadGates(kind, specificID)) return;
    const AdFormat& format = FormatOf(kind);
    if (specificID.empty()) {
        AdUnits& units = parts.identifiers.UnitsOf(format);
        if (!units.isIdAvailable) return;
        for (const std::string& key : AdIdentifiers::RecordKeys(format, units.IDs)) LoadNativeGeneral(key, kind);
        return;
    }
    if (!AdIdentifiers::IsValidID(specificID, format.typeName)) {
        return Trace("No {} Load.\nReason: Invalid Ad ID.\nID: {}", LoadName(kind), specificID);
    }
    // An ad unit that is already held under some key, even one still loading, is not requested
    // twice.
    const auto holdsID = [&](const auto& entry) { return AdIdentifiers::KeyHolds(entry.first, specificID); };
    if (std::ranges::any_of(NativeData, holdsID)) return;
    LoadNativeGeneral(AdIdentifiers::RecordKey(format, std::to_string(NativeData.size() + 1), specificID), kind);
}

bool NativeRecords::PassesLoadGates(NativeAdName kind, const std::string& specificID) {
    const auto isUsable = [this](const KindTexts& texts) { return parts.identifiers.IsUsable(FormatOf(texts.kind)); };
    // The closure given to Initialized repeats the whole Load and owns a copy of specificID, so it
    // stays valid after this call returns.
    return static_cast<bool>(
        LoadGate(LoadName(kind))
            .Online()
            .Memory(manager.NoNativeBelow)
            .Require(std::ranges::any_of(kindTexts, isUsable), "No NativeOverlay / FullScreenNative ID Available.")
            .Identified(FormatOf(kind), fmt::format("No {} ID Available.", LoadName(kind)))
            .Initialized([=, this] { Load(kind, specificID); })
            .Allowed(FormatOf(kind)));
}

void NativeRecords::LoadNativeGeneral(const std::string& key, NativeAdName kind) {
    if (NativeData.contains(key) || !AdIdentifiers::CheckKey(key, "Native")) return;
    Trace("{} Request Send.\nID: {}", EnumName(kind), key);
    parts.reporting.SendAnalytics(FormatOf(kind).event, ParameterValue::AdRequestSend);
    auto ad = AdNetwork::Get().LoadNative(AdIdentifiers::AdUnitOf(key), nativeAdOptions,
                                          OnMainThread(std::bind_front(&NativeRecords::OnEvent, this, key, kind)));
    // Stored with IsLoaded false, which keeps the key taken while the request is under way;
    // Loaded() passes over the record until OnLoaded sets the flag.
    NativeData[key] = {.ID = key, .Ad = std::move(ad)};
}

bool NativeRecords::IsLoaded(NativeAdName kind, bool loadIfNotLoaded, const std::string& specificID) {
    // Offline, even an ad that has loaded counts as missing, and nothing is requested.
    if (!manager.IsInternetConnection()) return false;
    const auto ids = specificID.empty() ? parts.identifiers.UnitsOf(FormatOf(kind)).IDs : std::vector{specificID};
    if (HasLoaded(ids)) return true;
    if (loadIfNotLoaded) Load(kind, specificID);
    return false;
}

std::vector<NativeOverlayClass*> NativeRecords::Loaded() {
    std::vector<NativeOverlayClass*> loaded;
    for (auto& [key, record] : NativeData) {
        if (record.IsLoaded) loaded.push_back(&record);
    }
    return loaded;
}

bool NativeRecords::HasLoaded(const std::vector<std::string>& ids) {
    return std::ranges::any_of(Loaded(), [&](const NativeOverlayClass* record) {
        return std::ranges::any_of(ids, std::bind_front(AdIdentifiers::KeyHolds, record->ID));
    });
}

void NativeRecords::OnEvent(const std::string& key, NativeAdName kind, const AdEvent& event) {
    parts.reporting.ReportEvent(FormatOf(kind), key, event);
    // The record may have been erased before the event arrives, so it is tested before use.
    const auto record = NativeData.find(key);
    switch (event.kind) {
        case AdEvent::Kind::Loaded:
            Trace("{} Loaded.\nID: {}", EnumName(kind), key);
            if (record != NativeData.end()) OnLoaded(record->second);
            break;
        case AdEvent::Kind::LoadFailed:
            Trace("{} Failed to Load,\nID: {}\nReason: {}", EnumName(kind), key,
                  event.error.empty() ? "Ad returns NULL from Server." : event.error);
            // Erasing the record destroys its ad, so this is put off by removalDelay and not done
            // while the ad's own event is being handled.
            SafeRemoveNative(key);
            break;
        case AdEvent::Kind::Opened:
        case AdEvent::Kind::Clicked:
            manager.IsAppOpenCanShow = false;
            if (record != NativeData.end()) record->second.IsCTR = true;
            break;
        case AdEvent::Kind::Impression:
            // The count that the reload rule reads is raised by NativeShows::Render, not by this
            // event.
            parts.reporting.SendAnalytics(EnumName(kind), {{"myParameter", "ImpressionRecord"}});
            break;
        default: break;
    }
}

void NativeRecords::OnLoaded(NativeOverlayClass& record) {
    record.IsLoaded = true;
    // Rendering it once out of sight makes its first real show quick.
    Attempt("LoadNativeGeneral", [&] {
        record.Ad->Render({}, AdSize::MediumRectangle().InPixels(), AdPosition::TopLeft);
        record.Ad->Hide();
    });
}

void NativeRecords::ReloadIfWorn(const NativeOverlayClass& record, NativeAdName kind) {
    const ReloadRule& rule = reloadRules[kind];
    // Both switches are off until remote values turn them on. With onImpressions set and a count
    // of 5, the ad is replaced when it is hidden after its fifth show.
    if ((rule.onClick && record.IsCTR) || (rule.onImpressions && record.NumberOfImpression >= rule.impressionCount)) {
        // The key is copied because the record may be gone when the delay ends.
        After(replacementDelay, [this, key = record.ID] { DestroyNativeOverlay(key, true); });
    }
}

void NativeRecords::DestroyNativeOverlay(const std::string& key, bool isReload) {
    NativeData.erase(key);
    Trace("NativeOverlay Destroy.\nID: {}", key);
    if (!isReload) return;
    After(reloadDelay, [this] {
        // Both kinds load from their own lists, so an ad unit that was asked for specifically is
        // not requested by name again; keys still held are skipped.
        for (const KindTexts& texts : kindTexts) Load(texts.kind);
    });
}

void NativeRecords::SafeRemoveNative(const std::string& key) {
    if (NativeData.contains(key)) After(removalDelay, [this, key] { NativeData.erase(key); });
}

void NativeRecords::AddRemoteDefaults() {
    for (const KindTexts& keys : kindTexts) {
        AddRemoteDefault(keys.onClick, "False");
        AddRemoteDefault(keys.onImpressions, "False");
        AddRemoteDefault(keys.impressionCount, "5");
    }
}

void NativeRecords::UpdateRemote_NativeData() {
    for (const KindTexts& keys : kindTexts) {
        ReloadRule& rule = reloadRules[keys.kind];
        ReadRemoteSwitch(keys.onClick, rule.onClick);
        ReadRemoteSwitch(keys.onImpressions, rule.onImpressions);
        // Without a remote value the count stays as it was, 3 at first.
        if (HasRemoteValue(keys.impressionCount)) rule.impressionCount = RemoteInt(keys.impressionCount);
    }
}

}  // namespace kerbside::mediation
