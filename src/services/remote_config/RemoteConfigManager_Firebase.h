#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/EnumName.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "platform/DependencyCheck.h"
#include "platform/JsonReader.h"
#include "platform/remote_config/RemoteValue.h"
#include "services/remote_config/RemoteConfig_Key_Enum.h"
#include "services/remote_config/RemoteConfig_Scriptable.h"

namespace kerbside {

/// A remote key as an argument, given either as a member of the vocabulary or as plain text.
struct RemoteKeyName {
    std::string_view text;

    RemoteKeyName(RemoteKey key) : text(EnumName(key)) {}
    RemoteKeyName(std::string_view key) : text(key) {}
    RemoteKeyName(const std::string& key) : text(key) {}
    RemoteKeyName(const char* key) : text(key) {}
};

/// The persistent manager through which remote switches, thresholds and documents are read. It brings the service up
/// once a launch and answers from its own defaults until then. A read never throws, and starts the service if need be.
class RemoteConfigManager_Firebase : public Singleton<RemoteConfigManager_Firebase> {
public:
    enum class InitilizeStatus { None, Initilizing, Initilized, Failed };
    enum class LogType { msg, Error };
    enum class RemoteConfig_Type { String, Long, Double, Boolean };
    using DataType = RemoteConfig_Scriptable::DataType;

    static inline InitilizeStatus initilizeStatus = InitilizeStatus::None;

    RemoteConfig_Scriptable scriptableObject;
    bool isAutoInitilized = false;
    bool isStartingDelay = false;
    Seconds startingDelay = 0.4s;
    bool isDebugLog = false;

    /// Raised 0.1 s after the fetched values became active.
    Event<> onFirebaseInitilizedEvent;
    /// Raised 0.3 s after that. Neither is raised when the fetch fails.
    Event<> FetchCompleteEvent;

    void InitializeFirebaseRemoteConfig();
    /// Goes on after a successful dependency check, this manager's or the analytics wrapper's.
    void FirebaseInitilizedSuccess();
    void FetchRemoteConfigValues();
    bool IsFirebaseInitilized() const { return isInitialized; }
    bool IsRemoteValueFetched() const { return isRemoteValueFetched; }

    /// Registers a default, unless the key has one. It reaches the service only if that has not started yet.
    void AddRemoteConfig(RemoteKeyName key, std::string value);
    bool HasRemoteConfigValue(RemoteKeyName key) const;
    std::string GetRemoteConfig(RemoteKeyName key);
    /// `T` is `std::string`, `std::int64_t`, `double` or `bool`. The result is its empty value when the key is missing,
    /// the tag is not `T`'s, or the value does not convert.
    template <class T>
    void GetRemoteConfig(RemoteKeyName key, RemoteConfig_Type type, T& result);

    /// The delay is real time. What the action throws is dropped.
    void ActionsPerformWithDelay(std::function<void()> action, Seconds delay);
    void ShowDebugLog(std::string_view message, LogType logType = LogType::msg) const;

private:
    /// Early, so that the defaults are loaded before anything that starts in the same frame reads them.
    int Order() const override { return -100; }
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void LoadDefaults();
    void OnDependenciesChecked(DependencyCheck::Status status);
    void OnConfigured(const std::string& error);
    void OnDefaultsSet(const std::string& error);
    void OnFetched(const std::string& error);
    void OnActivated(const std::string& error);
    Routine AnnounceValues();
    RemoteValue ValueOf(std::string_view key) const;
    void FinishRead(std::string_view typeName, std::string_view key, std::string_view value);
    void Attempt(std::string_view operation, const std::function<void()>& action) const;

    RemoteConfig_Scriptable defaultValue;
    bool isClientStarted = false;
    bool isInitialized = false;
    bool isRemoteValueFetched = false;
};

// Typed reads in one line. They give the empty value when there is no manager.
bool RemoteBool(RemoteKeyName key);
/// Limited to the range of an `int`.
int RemoteInt(RemoteKeyName key);
double RemoteDouble(RemoteKeyName key);
std::string RemoteText(RemoteKeyName key);
/// A JSON document kept under a remote key. Throws as `FromJson` does, naming the key.
template <class Record>
Record RemoteDocument(RemoteKeyName key) {
    return FromJson<Record>(RemoteText(key), std::string(key.text));
}

}  // namespace kerbside
