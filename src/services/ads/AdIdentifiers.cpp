/*
 * Takes identifiers from remote documents, analytics events or a single named value, and writes
 * them into the manager's lists per format. A remote document goes through ApplyDocument, which
 * either merges a plain list itself or hands the text to AdRevenueAnalytics; lists announced by
 * that class come back through UpdateAdIDs_AdRevenueAnalytics and AddNewAdIDs to the same Merge.
 * The lists then feed RecordKeys, and AdUnitOf takes the identifier back out of such a key.
 */
#include "services/ads/AdIdentifiers.h"

#include "platform/JsonReader.h"
#include "platform/Preferences.h"
#include "services/Quietly.h"
#include "services/ads/AdParts.h"
#include "services/analytics/AdRevenueAnalytics.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside::mediation {
namespace {

/// The names by which a whole list can be given one identifier.
const std::map<std::string_view, AdType> singleIDNames = {
    {"Interstitial", AdType::Interstitial}, {"InterstitialResession", AdType::InterstitialStatic},
    {"Rewarded", AdType::Rewarded},         {"RewardedInterstitial", AdType::RewardedInterstitial},
    {"AppOpen", AdType::AppOpen},           {"SmallBanner", AdType::SmallBanner},
    {"LargeBanner", AdType::LargeBanner},
};

/// Those of a document that is one plain list; none for any other shape. Throws when the text is not JSON.
AdIdentifiers::IDs PlainIDsOf(std::string_view document) {
    // Parsed outside the quiet block so that text which is not JSON still throws to the caller,
    // while a mere difference in shape leaves the list empty.
    const JsonReader json = JsonReader::Parse(document);
    AdIdentifiers::IDs ids;
    Quietly([&] {
        ReceivedData data;
        json.Read("ReceiveData", data);
        ids = data.IDs;
    });
    return ids;
}

}  // namespace

// The fallback applies only when analytics gives no list at all; a list that is given but empty is
// returned as it is.
AdIdentifiers::IDs AdIdentifiers::ForContext(const AdFormat& format) const {
    return AdRevenueAnalytics::GetAdIDsList(format.type).value_or(UnitsOf(format).IDs);
}

// Overwrites entries in place, so each list keeps its length and an empty one stays empty.
void AdIdentifiers::UseSampleIDs() {
    for (const AdFormat& format : AllFormats()) std::ranges::fill(UnitsOf(format).IDs, format.sampleID);
}

void AdIdentifiers::CheckNewIDReceivedFromRemote() {
    if (manager.isTestMode) return Trace("Test Mode Enabled. No Remote Ad IDs Override.");
    std::string text = "RemoteConfig Ad ID's Update Data\n\n";
    for (const AdFormat& format : AllFormats()) text += ApplyDocument(format);
    manager.ShowDebugLog(text);
}

std::string AdIdentifiers::ApplyDocument(const AdFormat& format) {
    const std::string_view key = format.identifierKey;
    if (!HasRemoteValue(key)) return fmt::format("No Remote Config Data Found: {}\n\n", key);
    const std::string document = RemoteText(key);
    if (document.empty()) return fmt::format("No Remote Config Data Found against :{}\n\n", key);

    // Set before the attempt, so this message is what remains when parsing or merging throws.
    std::string text = fmt::format("Invalid Data '{}' From Remote Config.\nData : {}\n\n", key, document);
    Attempt("CheckNewIDReceivedFromRemote", [&] {
        const IDs ids = PlainIDsOf(document);
        // No plain list was found, so the document is passed on with the format's type for
        // analytics to read.
        if (ids.empty()) AdRevenueAnalytics::ReceiveAdsDataFromJSON(document, GetAdType_AdRevenueAnalytics(key));
        text = ids.empty() ? "" : Merge(format, ids) + "\n";
    });
    return text;
}

// The first entry decides between replacing and extending: if it has the proper prefix the old
// list is cleared, otherwise the valid entries are added behind the old ones. With [A, B] stored,
// [ca-app-pub-1, x, ca-app-pub-2] leaves just the two proper entries, while [x, ca-app-pub-2]
// leaves A, B and ca-app-pub-2. The input must not be empty, because its front is read at once.
std::string AdIdentifiers::Merge(const AdFormat& format, const IDs& ids) {
    IDs& list = UnitsOf(format).IDs;
    if (ids.front().starts_with(adUnitPrefix)) list.clear();
    std::string text = fmt::format("{} Add ID's:\n", format.identifierKey);
    for (const std::string& id : ids) {
        if (!id.starts_with(adUnitPrefix)) continue;
        list.push_back(id);
        text += id + "\n";
    }
    return text;
}

void AdIdentifiers::AddNewAdIDs(std::string_view remoteKey, const IDs& data) {
    const AdFormat* format = FindFormat(remoteKey);
    if (!format) return;
    // The merge happens while the arguments are evaluated, so it takes place even when the debug
    // log is off; moving it behind that switch would lose the identifiers. The copy keeps the
    // input whole should it be the very list that Merge clears.
    Trace("RemoteConfig AddNewAd ID's Data\n\n{}",
          data.empty() ? fmt::format("No Remote Config Data Receive: {}\n\n", remoteKey) : Merge(*format, IDs(data)));
}

void AdIdentifiers::UpdateAdIDs_AdRevenueAnalytics(const IDs& ids, AdType adType) {
    AddNewAdIDs(GetAdTypeRemoteValue_AdRevenueAnalytics(adType), ids);
}

// Gives every entry of the named format's list the same identifier and marks the format as
// available. A name outside singleIDNames, such as "Admob", changes no list and is only logged.
void AdIdentifiers::SetNewAdIDsFromRemoteConfig(std::string_view adType, const std::string& newAdID) {
    if (const auto named = singleIDNames.find(adType); named != singleIDNames.end()) {
        AdUnits& units = manager.adUnits[named->second];
        std::ranges::fill(units.IDs, newAdID);
        units.isIdAvailable = true;
    }
    Trace("Modified : {} : {}", adType == "Admob" ? "AppID" : adType, newAdID);
}

AdType AdIdentifiers::GetAdType_AdRevenueAnalytics(std::string_view remoteKey) {
    const AdFormat* format = FindFormat(remoteKey);
    return format ? format->type : AdType::NotDefine;
}

std::string_view AdIdentifiers::GetAdTypeRemoteValue_AdRevenueAnalytics(AdType adType) {
    const AdFormat* format = FindFormat(adType);
    return format ? format->identifierKey : "";
}

bool AdIdentifiers::IsValidID(std::string& ID, std::string_view type) {
    // Only a good verdict ends the check here; after a bad one the next call examines the
    // identifier again.
    if (Preferences::GetInt(type) != 0) return true;
    std::erase(ID, ' ');
    const bool isValid = ID.starts_with(adUnitPrefix);
    if (!isValid) Log::Error("Invalid ID Found Against '{}'", type);
    Preferences::SetInt(type, isValid);
    return isValid;
}

std::vector<std::string> AdIdentifiers::RecordKeys(const AdFormat& format, IDs& ids) {
    std::vector<std::string> keys;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        // Empty entries are dropped first, because a stored good verdict would let them pass. The
        // index stays the position in the whole list: an empty entry followed by ca-app-pub-1/2
        // gives the single key Rewarded_1_:ca-app-pub-1/2.
        if (ids[index].empty() || !IsValidID(ids[index], format.typeName)) continue;
        keys.push_back(RecordKey(format, std::to_string(index), ids[index]));
    }
    return keys;
}

std::string AdIdentifiers::RecordKey(const AdFormat& format, std::string_view index, std::string_view ID) {
    return fmt::format("{}_{}_:{}", format.typeName, index, ID);
}

// Takes what lies between the first colon and the next one or the end:
// "Rewarded_0_:ca-app-pub-1/2:x" gives "ca-app-pub-1/2".
std::string AdIdentifiers::AdUnitOf(std::string_view key) {
    const std::size_t colon = key.find(':');
    const std::string_view rest = colon == key.npos ? "" : key.substr(colon + 1);
    return std::string(rest.substr(0, rest.find(':')));
}

bool AdIdentifiers::CheckKey(std::string_view key, std::string_view typeName) {
    const bool isValid = AdUnitOf(key).starts_with(adUnitPrefix);
    if (!isValid) Log::Error("Invalid Key Found against {}.\nID : {}", typeName, key);
    return isValid;
}

}  // namespace kerbside::mediation
