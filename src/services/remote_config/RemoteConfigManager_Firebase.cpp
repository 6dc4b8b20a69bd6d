/*
 * Brings the remote-configuration service up through a chain of callbacks and answers typed reads
 * both before and after that. The chain runs from the dependency check through settings, defaults,
 * fetch and activation to the two events, each step set off by the callback of the one before.
 * Reads go through ValueOf, which picks the local defaults or the service, and a read made too
 * early also tries to start the chain. The dependency check is shared with the analytics manager:
 * success in one lets the other go on, and isClientStarted keeps a second signal from starting the
 * service again.
 */
#include "services/remote_config/RemoteConfigManager_Firebase.h"

#include "platform/Device.h"
#include "platform/remote_config/RemoteConfigClient.h"
#include "services/Quietly.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace kerbside {
namespace {

using Manager = RemoteConfigManager_Firebase;
using Type = Manager::RemoteConfig_Type;
using AnalyticsStatus = FirebaseAnalyticsManager::InitilizeStatus;

constexpr Seconds fetchDelay = 0.3s;
constexpr Seconds initializedEventDelay = 0.1s;
constexpr Seconds fetchCompleteEventDelay = 0.3s;

/// How one type of value is read: the tag that goes with it, its name in the log, and its conversion.
template <class T>
struct Reading {
    Type tag;
    std::string_view name;
    T (*convert)(const RemoteValue&);
};

// std::get picks an entry by its type, so each T may appear only once: a second Reading<bool>
// would make the lookup fail to compile.
constexpr std::tuple readings{
    Reading<std::string>{Type::String, "String", [](const RemoteValue& value) { return value.text; }},
    Reading<std::int64_t>{Type::Long, "Int64", [](const RemoteValue& value) { return value.AsLong(); }},
    Reading<double>{Type::Double, "Double", [](const RemoteValue& value) { return value.AsDouble(); }},
    Reading<bool>{Type::Boolean, "Boolean", [](const RemoteValue& value) { return value.AsBoolean(); }},
};

std::string AsText(const auto& value) {
    return fmt::to_string(value);
}

// For a bool, overload resolution prefers this plain function to the template, so the log shows
// True where fmt would write true.
std::string AsText(bool value) {
    return value ? "True" : "False";
}

template <class T>
T Read(RemoteKeyName key) {
    T result{};
    if (const auto manager = Manager::Instance()) {
        // The tag comes from the same entry that GetRemoteConfig looks up for T, so its tag check
        // cannot fail here.
        manager->GetRemoteConfig(key, std::get<Reading<T>>(readings).tag, result);
    }
    return result;
}

/// A callback for the service that does nothing once the manager is gone.
template <class Argument>
auto ContinueWith(Ref<Manager> manager, void (Manager::*member)(Argument)) {
    return [manager, member](Argument argument) {
        if (manager) (*manager.*member)(argument);
    };
}

bool IsAnalyticsStarting() {
    return FirebaseAnalyticsManager::initilizeStatus == AnalyticsStatus::Initilizing;
}

}  // namespace

void RemoteConfigManager_Firebase::OnCreate() {
    ClaimInstance();
}

void RemoteConfigManager_Firebase::OnStart() {
    LoadDefaults();
    if (!isAutoInitilized) return;
    if (isStartingDelay) {
        ActionsPerformWithDelay([this] { InitializeFirebaseRemoteConfig(); }, startingDelay);
    } else {
        InitializeFirebaseRemoteConfig();
    }
}

void RemoteConfigManager_Firebase::OnDestroy() {
    // The status is static and outlives the object, so it is reset for the next manager. A
    // duplicate being destroyed must leave the living instance's status alone.
    if (Instance() == Ref(this)) initilizeStatus = InitilizeStatus::None;
}

void RemoteConfigManager_Firebase::LoadDefaults() {
    // The list is rebuilt from scriptableObject, and of two entries with the same key AddKey keeps
    // the first.
    defaultValue = {};
    std::string message = "Added New Data\n";
    for (const DataType& entry : scriptableObject.RemoteConfig_Keys) {
        if (entry.Key.empty() || entry.Key == " " || entry.Key == EnumName(RemoteKey::Other)) continue;
        defaultValue.AddKey(entry);
        message += fmt::format("{} : {}\n", entry.Key, entry.Value);
    }
    ShowDebugLog(message);
}

void RemoteConfigManager_Firebase::InitializeFirebaseRemoteConfig() {
    // Each refusal leaves the status as it was, so a later read can try again, for example once
    // the device is online.
    if (!Device::IsOnline() || isClientStarted || IsAnalyticsStarting()) return;
    // None and Failed pass, so a failed dependency check can be repeated.
    if (initilizeStatus == InitilizeStatus::Initilizing || initilizeStatus == InitilizeStatus::Initilized) return;
    Attempt("InitializeFirebaseRemoteConfig", [this] {
        initilizeStatus = InitilizeStatus::Initilizing;
        ShowDebugLog("Initilizing...");
        DependencyCheck::Get().Run(ContinueWith(this, &Manager::OnDependenciesChecked));
    });
}

void RemoteConfigManager_Firebase::OnDependenciesChecked(DependencyCheck::Status status) {
    if (status != DependencyCheck::Status::Available) {
        ShowDebugLog(fmt::format("Could not resolve all Firebase dependencies: {}", EnumName(status)), LogType::Error);
        initilizeStatus = InitilizeStatus::Failed;
        return;
    }
    FirebaseInitilizedSuccess();
    // Analytics is handed the result of this check unless it is already up, so one successful
    // check serves both managers.
    if (FirebaseAnalyticsManager::initilizeStatus == AnalyticsStatus::Initilized) return;
    if (const auto analytics = FirebaseAnalyticsManager::Instance()) analytics->FirebaseInitilizedSuccess();
}

void RemoteConfigManager_Firebase::FirebaseInitilizedSuccess() {
    // The status does not show a start that the analytics wrapper began, and a second start would raise each event
    // twice.
    if (std::exchange(isClientStarted, true)) return;
    // A minimum interval of zero lets a fetch go to the server even when values were fetched a
    // moment ago.
    RemoteConfigClient::Get().Configure({.fetchTimeout = 0s, .minimumFetchInterval = 0s},
                                        ContinueWith(this, &Manager::OnConfigured));
}

// The result text is not looked at here or in OnDefaultsSet, so the chain goes on whatever the
// service reports.
void RemoteConfigManager_Firebase::OnConfigured(const std::string&) {
    RemoteConfigClient::Values defaults;
    for (const DataType& entry : defaultValue.RemoteConfig_Keys) defaults.emplace(entry.Key, entry.Value);
    RemoteConfigClient::Get().SetDefaults(std::move(defaults), ContinueWith(this, &Manager::OnDefaultsSet));
}

void RemoteConfigManager_Firebase::OnDefaultsSet(const std::string&) {
    // From here on ValueOf asks the service. Setting the flag before the defaults are in place
    // would let reads miss them.
    isInitialized = true;
    initilizeStatus = InitilizeStatus::Initilized;
    ShowDebugLog("Initilized Successful.");
    ActionsPerformWithDelay([this] { FetchRemoteConfigValues(); }, fetchDelay);
}

void RemoteConfigManager_Firebase::FetchRemoteConfigValues() {
    if (!isInitialized) return;
    Attempt("FetchRemoteConfigValues",
            [this] { RemoteConfigClient::Get().Fetch(0s, ContinueWith(this, &Manager::OnFetched)); });
}

void RemoteConfigManager_Firebase::OnFetched(const std::string& error) {
    // A failed fetch ends the chain, but isInitialized stays true, so reads are still put to the
    // service.
    if (!error.empty()) return ShowDebugLog("Fetch failed: " + error, LogType::Error);
    Attempt("FetchComplete", [this] { RemoteConfigClient::Get().Activate(ContinueWith(this, &Manager::OnActivated)); });
}

void RemoteConfigManager_Firebase::OnActivated(const std::string& error) {
    if (!error.empty()) return ShowDebugLog("Failed to activate fetched Remote Config values.", LogType::Error);
    Run(AnnounceValues());
}

Routine RemoteConfigManager_Firebase::AnnounceValues() {
    co_await WaitReal(initializedEventDelay);
    onFirebaseInitilizedEvent.Raise();
    // The waits add up: 0.1 s and then 0.3 s put FetchCompleteEvent 0.4 s after activation.
    co_await WaitReal(fetchCompleteEventDelay);
    FetchCompleteEvent.Raise();
    isRemoteValueFetched = true;
    ShowDebugLog("Remote Config Fetched Successfully...");
}

void RemoteConfigManager_Firebase::AddRemoteConfig(RemoteKeyName key, std::string value) {
    const DataType entry{std::string(key.text), std::move(value)};
    // Both lists need the entry: defaultValue answers reads and is what the service receives,
    // while scriptableObject carries the entry over when LoadDefaults clears defaultValue.
    defaultValue.AddKey(entry);
    scriptableObject.AddKey(entry);
}

RemoteValue RemoteConfigManager_Firebase::ValueOf(std::string_view key) const {
    // While analytics is starting, the local defaults answer even if this manager is already
    // initialized.
    if (isInitialized && !IsAnalyticsStarting()) return RemoteConfigClient::Get().GetValue(key);
    const DataType* entry = defaultValue.Find(key);
    return entry ? RemoteValue{entry->Value, RemoteValue::Source::Default} : RemoteValue();
}

bool RemoteConfigManager_Firebase::HasRemoteConfigValue(RemoteKeyName key) const {
    // This asks ValueOf directly, so unlike a typed read it does not start the service. A key that
    // has only a default counts as having a value.
    return ValueOf(key.text).source != RemoteValue::Source::Static;
}

std::string RemoteConfigManager_Firebase::GetRemoteConfig(RemoteKeyName key) {
    std::string text;
    GetRemoteConfig(key, Type::String, text);
    return text;
}

template <class T>
void RemoteConfigManager_Firebase::GetRemoteConfig(RemoteKeyName key, RemoteConfig_Type type, T& result) {
    const Reading<T>& reading = std::get<Reading<T>>(readings);
    // A fresh value, rather than result itself, ensures that a wrong tag or a failed conversion
    // replaces whatever the caller's variable held with the empty value.
    T value{};
    if (type != reading.tag) {
        ShowDebugLog(fmt::format("No Such RemoteConfig Type ({}) Defined.", EnumName(type)), LogType::Error);
    } else {
        try {
            value = reading.convert(ValueOf(key.text));
        } catch (const std::exception& error) {
            ShowDebugLog(fmt::format("Exception : ({}), Error :{}", key.text, error.what()), LogType::Error);
        }
    }
    // The text is made before the move, which may leave value empty. Any start made by FinishRead
    // comes after the value was read, so this read keeps the answer it has.
    FinishRead(reading.name, key.text, AsText(value));
    result = std::move(value);
}

// The template's body is in this source file, so other files can link only to the four types
// instantiated here.
template void Manager::GetRemoteConfig(RemoteKeyName, RemoteConfig_Type, std::string&);
template void Manager::GetRemoteConfig(RemoteKeyName, RemoteConfig_Type, std::int64_t&);
template void Manager::GetRemoteConfig(RemoteKeyName, RemoteConfig_Type, double&);
template void Manager::GetRemoteConfig(RemoteKeyName, RemoteConfig_Type, bool&);

void RemoteConfigManager_Firebase::FinishRead(std::string_view typeName, std::string_view key, std::string_view value) {
    ShowDebugLog(fmt::format("GetValue : Type({}), Key :({}), Value ({})", typeName, key, value));
    // Calling this on every early read is harmless to a start under way, because
    // InitializeFirebaseRemoteConfig turns repeated calls down.
    if (!isInitialized) InitializeFirebaseRemoteConfig();
}

void RemoteConfigManager_Firebase::ActionsPerformWithDelay(std::function<void()> action, Seconds delay) {
    Run(QuietlyAfter(delay, std::move(action)));
}

// Catches only what the action throws before it returns. A callback that the service runs later is
// outside this try block.
void RemoteConfigManager_Firebase::Attempt(std::string_view operation, const std::function<void()>& action) const {
    try {
        action();
    } catch (const std::exception& error) {
        ShowDebugLog(fmt::format("Exception on {}(), Error : {}", operation, error.what()), LogType::Error);
    }
}

void RemoteConfigManager_Firebase::ShowDebugLog(std::string_view message, LogType logType) const {
    if (!isDebugLog) return;
    Log::Write(logType == LogType::Error ? Log::Level::Error : Log::Level::Debug,
               fmt::format("<color=olive>RemoteConfig Log :</color> {}", message));
}

bool RemoteBool(RemoteKeyName key) {
    return Read<bool>(key);
}

int RemoteInt(RemoteKeyName key) {
    using Limits = std::numeric_limits<int>;
    // Clamping before the cast keeps large numbers from wrapping: 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(Read<std::int64_t>(key), Limits::min(), Limits::max()));
}

double RemoteDouble(RemoteKeyName key) {
    return Read<double>(key);
}

std::string RemoteText(RemoteKeyName key) {
    return Read<std::string>(key);
}

}  // namespace kerbside
