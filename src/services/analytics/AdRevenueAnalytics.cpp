/*
 * Sends ad and player events to Firebase with the game's context, and answers which ad identifiers
 * fit that context. SetData stores screen, button, mode and level; the two Send...Analytics
 * functions for revenue and user progression build a Report and send it. On the other side,
 * ReceiveAdsDataFromJSON parses a document and Accept stores it in DataList, which GetAdIDsList
 * searches with the current context. Static functions that need this state go through Instance()
 * and do nothing, or return an empty result, without one. OnStart has to run before SetData
 * accepts an ad type.
 */
#include "services/analytics/AdRevenueAnalytics.h"

#include <set>

#include "engine/core/Scenes.h"
#include "platform/JsonReader.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside {
namespace {

constexpr RemoteKey uniqueIDsKey = RemoteKey::isUniqueIDsOnly_AdRevAnalytics;

// Repeats go and the order stays: {a, b, a} becomes {a, b}. The set takes its own copy of each
// string before the string is moved into the result.
void KeepFirstOccurrences(std::vector<std::string>& ids) {
    std::set<std::string> seen;
    std::vector<std::string> unique;
    for (std::string& id : ids) {
        if (seen.insert(id).second) unique.push_back(std::move(id));
    }
    ids = std::move(unique);
}

}  // namespace

/// An event under construction, with the text that describes it in the debug log.
class AdRevenueAnalytics::Report {
public:
    explicit Report(AdRevenueEventType type) : name(EnumName(type)), debugText(name + "\n") {}

    /// The debug text shows `shown` in place of the value, if given.
    void Add(AnalyticsParameter parameter, std::optional<std::string> shown = {}) {
        debugText += fmt::format("{} : {}\n", parameter.name, shown.value_or(parameter.ValueAsText()));
        parameters.push_back(std::move(parameter));
    }
    void AddValidated(std::string_view key, std::string_view value) {
        // An empty key or value is dropped silently, so optional context needs no test by the
        // caller.
        if (!key.empty() && !value.empty()) Add({ValidateString(key), ValidateString(value)});
    }
    void Send(const AdRevenueAnalytics& sender) const {
        SendAnalytic(name, parameters);
        sender.ShowDebugLog(debugText);
    }

private:
    // Declared before debugText, whose first value is built from it; members are initialised in
    // the order of their declaration.
    std::string name;
    std::string debugText;
    std::vector<AnalyticsParameter> parameters;
};

void AdRevenueAnalytics::OnCreate() {
    ClaimInstance();
}

void AdRevenueAnalytics::OnEnable() {
    if (const auto remoteConfig = RemoteConfigManager_Firebase::Instance()) {
        remoteConfig->FetchCompleteEvent.Connect(*this, &AdRevenueAnalytics::ReadRemoteSwitch);
    }
}

void AdRevenueAnalytics::OnStart() {
    // A later copy would count the launch a second time.
    if (!ClaimInstance()) return;
    // SetData and GetAdIDsList accept only types that have a record, so a type outside the range
    // from AppOpen to NativeFullScreen would be ignored by them.
    for (int value = static_cast<int>(AdType::AppOpen); value <= static_cast<int>(AdType::NativeFullScreen); ++value) {
        dataScreenAndAdTypes.try_emplace(static_cast<AdType>(value));
    }
    buckets = UserBuckets::CountLaunch();
    const auto remoteConfig = RemoteConfigManager_Firebase::Instance();
    // The default is registered only if the key has no value yet, so it cannot replace one already
    // there.
    if (remoteConfig && !remoteConfig->HasRemoteConfigValue(uniqueIDsKey)) {
        remoteConfig->AddRemoteConfig(uniqueIDsKey, "True");
    }
}

void AdRevenueAnalytics::OnDisable() {
    if (const auto remoteConfig = RemoteConfigManager_Firebase::Instance()) {
        remoteConfig->FetchCompleteEvent.Disconnect(*this);
    }
}

void AdRevenueAnalytics::ReadRemoteSwitch() {
    if (RemoteConfigManager_Firebase::Instance()->HasRemoteConfigValue(uniqueIDsKey)) {
        isUniqueIDsOnly = RemoteBool(uniqueIDsKey);
    }
}

void AdRevenueAnalytics::SetData(AdType adType, ScreenName screenName, ButtonName buttonName) {
    const auto self = Instance();
    if (!self || !self->dataScreenAndAdTypes.contains(adType)) return;
    // Stored first, because the event sent next reads the screen and button back through this
    // record.
    self->dataScreenAndAdTypes[adType] = {screenName, buttonName};
    SendRevenueAnalytics(adType, AdRevenueEventType::Ad_Rev_Progression, {}, noRevenue, Status::ShowCall);
}

void AdRevenueAnalytics::SetData(ModeName modeName) {
    const auto self = Instance();
    if (!self) return;
    self->mode = modeName;
    self->ShowDebugLog(fmt::format("SetData(ModeName : {})", ContextName(modeName)));
}

void AdRevenueAnalytics::SetData(int levelNumber) {
    const auto self = Instance();
    if (!self) return;
    self->level = levelNumber;
    self->ShowDebugLog(fmt::format("SetData(LevelNumber : {})", levelNumber));
}

void AdRevenueAnalytics::SetData(ModeName modeName, int levelNumber) {
    const auto self = Instance();
    if (!self) return;
    self->mode = modeName;
    self->level = levelNumber;
    self->ShowDebugLog(fmt::format("SetData(ModeName : {} , LevelNumber : {})", ContextName(modeName), levelNumber));
}

void AdRevenueAnalytics::ResetData_ModeAndLevels() {
    SetData(ModeName::NotDefine, noLevel);
}

AdRevenueAnalytics::DataScreenAndAdType AdRevenueAnalytics::RecordOf(AdType adType) {
    const auto self = Instance();
    // An unknown type yields a default record and is not added to the map, which operator[] alone
    // would do.
    if (!self || !self->dataScreenAndAdTypes.contains(adType)) return {};
    return self->dataScreenAndAdTypes[adType];
}

ScreenName AdRevenueAnalytics::GetScreenName(AdType adType) {
    return RecordOf(adType).screenName;
}

ButtonName AdRevenueAnalytics::GetButtonName(AdType adType) {
    return RecordOf(adType).buttonName;
}

void AdRevenueAnalytics::SendRevenueAnalytics(AdType adType, AdRevenueEventType eventType, const Extras& list,
                                              double revenue, Status status) {
    const auto self = Instance();
    if (!self) return;
    Report report(eventType);
    report.Add({"AdType", ContextName(adType)});
    report.Add({"ScreenName", ContextName(GetScreenName(adType))});
    // The button is stored for other types too but reported for rewarded ads only; LogMatchingIDs
    // follows the same rule.
    if (adType == AdType::Rewarded && GetButtonName(adType) != ButtonName::NotDefine) {
        report.Add({"ButtonClick", ContextName(GetButtonName(adType))});
    }
    self->AddGameContext(report, list);
    // noRevenue marks a missing amount and is compared exactly, so a caller without one must pass
    // that very constant.
    if (revenue != noRevenue) report.Add({"value", revenue});
    if (status != Status::NotDefine) report.Add({"Status", ContextName(status)});
    if (status == Status::ShowCall) self->LogMatchingIDs(adType);
    report.Send(*self);
}

void AdRevenueAnalytics::SendUserProgressionAnalytics(ScreenName screenName, ButtonName buttonName,
                                                      const Extras& list) {
    const auto self = Instance();
    if (!self) return;
    Report report(AdRevenueEventType::User_Progression);
    report.Add({"ScreenName", ContextName(screenName)});
    report.Add({"ButtonClick", ContextName(buttonName)});
    self->AddGameContext(report, list);
    report.Send(*self);
}

void AdRevenueAnalytics::AddGameContext(Report& report, const Extras& list) const {
    if (mode != ModeName::NotDefine) report.Add({"ModeName", ContextName(mode)});
    // Level 0 counts as a level. Level 7 is sent as "value_7", while the debug log shows "7".
    if (level >= 0) report.Add({"LevelNumber", fmt::format("value_{}", level)}, std::to_string(level));
    report.AddValidated("SceneName", Scenes::ActiveName());
    report.AddValidated("SessionCount", buckets.sessionCount);
    report.AddValidated("UserRetention", buckets.retention);
    for (const auto& [key, value] : list) report.AddValidated(key, value);
}

void AdRevenueAnalytics::SendAnalytic(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) {
    FirebaseAnalyticsManager::SendAnalytics(eventName, parameters);
}

void AdRevenueAnalytics::ReceiveAdsDataFromJSON(std::string_view result, AdType adType, std::string_view scriptName) {
    const auto self = Instance();
    if (!self) return;
    if (result.empty()) return self->ShowDebugLog("Result EmptyOrNull");
    const std::string heading =
        fmt::format("__AdRevenueAnalytics Received Data__\n\nAdType :{}\n", ContextName(adType));
    try {
        // Only the entries are taken from the JSON; the ad type is the caller's. Accept gets its
        // own copy of the heading, which the handler below can therefore still log.
        self->Accept({adType, FromJson<AdvertisementID>(result).ReceiveData}, scriptName, heading);
    } catch (const std::exception&) {
        self->ShowDebugLog(fmt::format("Invalid Data Found.\nAdType :{}\nData :{}", ContextName(adType), result));
        self->ShowDebugLog(heading);
    }
}

void AdRevenueAnalytics::Accept(AdvertisementID document, std::string_view scriptName, std::string debugText) {
    if (document.ReceiveData.empty()) return ShowDebugLog(debugText);
    AdIDs ids;
    for (const ReceivedData& entry : document.ReceiveData) {
        // One entry without identifiers rejects the whole document: of three entries with an empty
        // second, none is stored or announced.
        if (entry.IDs.empty()) return ShowDebugLog("No Ad ID's Found.");
        ids.insert(ids.end(), entry.IDs.begin(), entry.IDs.end());
        debugText += entry.Describe();
    }
    const AdType adType = DataList.emplace_back(std::move(document)).adType;
    // Removes repeats across all the entries, but only from the list to be announced; the stored
    // entries keep theirs until a lookup.
    if (isUniqueIDsOnly) KeepFirstOccurrences(ids);
    if (scriptName == adManagerName) adIDsReceived.Raise(ids, adType);
    ShowDebugLog(debugText);
}

// Each known part becomes a list of one, and an unknown mode, level, button or scene stays an
// empty list. Unlike an event, the result carries the button for any ad type and the scene name
// without a prefix.
ReceivedData AdRevenueAnalytics::ContextOf(AdType adType) const {
    ReceivedData context{.screenName = {ContextName(GetScreenName(adType))},
                         .sessionCount = {buckets.sessionCount},
                         .userRetention = {buckets.retention}};
    if (GetButtonName(adType) != ButtonName::NotDefine) context.buttonName = {ContextName(GetButtonName(adType))};
    if (mode != ModeName::NotDefine) context.modeName = {ContextName(mode)};
    if (level >= 0) context.levelNumber = {level};
    if (!Scenes::ActiveName().empty()) context.sceneName = {Scenes::ActiveName()};
    return context;
}

std::optional<AdRevenueAnalytics::AdIDs> AdRevenueAnalytics::GetAdIDsList(AdType adType) {
    const auto self = Instance();
    if (!self || !self->dataScreenAndAdTypes.contains(adType)) return std::nullopt;
    return GetAdIDsRegardingJSONData({adType, {self->ContextOf(adType)}});
}

std::optional<AdRevenueAnalytics::AdIDs> AdRevenueAnalytics::GetAdIDsRegardingJSONData(const AdvertisementID& current) {
    const auto self = Instance();
    if (!self || current.ReceiveData.empty()) return std::nullopt;
    // Documents are tried in the order they were stored and entries in their order within them;
    // the first match wins, even if a later one is more specific. Only the first entry of current
    // is compared.
    for (AdvertisementID& document : self->DataList) {
        if (document.adType != current.adType) continue;
        for (ReceivedData& entry : document.ReceiveData) {
            if (!entry.Accepts(current.ReceiveData.front())) continue;
            // Changes the stored entry itself, so turning the switch off later does not bring its
            // repeats back.
            if (self->isUniqueIDsOnly) KeepFirstOccurrences(entry.IDs);
            return entry.IDs;
        }
    }
    return std::nullopt;
}

void AdRevenueAnalytics::LogMatchingIDs(AdType adType) const {
    // The context as the event states it.
    ReceivedData context = ContextOf(adType);
    if (adType != AdType::Rewarded) context.buttonName.clear();
    // A scene called "2_Park" is compared as "string_2_Park", the form AddValidated gives it in
    // the event.
    for (std::string& scene : context.sceneName) scene = ValidateString(scene);

    const auto ids = GetAdIDsRegardingJSONData({adType, {context}});
    const std::string found = ids ? fmt::format("ID's\n{}\n", fmt::join(*ids, "\n")) : "Ad ID's Not Found";
    ShowDebugLog(fmt::format("AdType : {}\n{}", ContextName(adType), found));
}

ScreenName AdRevenueAnalytics::GetScreenNameFromString(std::string_view name) {
    // A name that matches no enumerator gives NotDefine and no error; the two functions below do
    // the same.
    return ParseEnum<ScreenName>(name).value_or(ScreenName::NotDefine);
}

ButtonName AdRevenueAnalytics::GetButtonNameFromString(std::string_view name) {
    return ParseEnum<ButtonName>(name).value_or(ButtonName::NotDefine);
}

ModeName AdRevenueAnalytics::GetModeNameFromString(std::string_view name) {
    return ParseEnum<ModeName>(name).value_or(ModeName::NotDefine);
}

std::string AdRevenueAnalytics::ValidateString(std::string_view input) {
    // Only the first character is examined: "Level1" stays, "2Park" becomes "string_2Park". An
    // empty input counts as valid, which also keeps front() from being called on it. The cast is
    // needed because std::isalpha is undefined for negative char values other than EOF.
    const bool isValid = input.empty() || std::isalpha(static_cast<unsigned char>(input.front()));
    return fmt::format("{}{}", isValid ? "" : "string_", input);
}

void AdRevenueAnalytics::ShowDebugLog(std::string_view message) const {
    if (isDebugLog) Log::Debug("<color=yellow>AdRevenueAnalytics Log :</color>{}", message);
}

}  // namespace kerbside
