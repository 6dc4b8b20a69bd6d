/*
 * Links the ad manager to remote configuration. Subscribe registers defaults and then listens for
 * a completed fetch; the fetch handler passes the new values to the other members and finally
 * starts the routine that loads the first ads. The free functions at the top are shared helpers
 * that leave a setting alone when its key has no remote value.
 */
#include "services/ads/AdRemoteSettings.h"

#include "services/ads/AdParts.h"
#include "services/ads/natives/NativeFullScreenAdCustom.h"
#include "services/analytics/AdRevenueAnalytics.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside::mediation {
namespace {

constexpr std::string_view debugLogKey = "DebugLog";
constexpr std::string_view overlayTimerKey = "Loading_Ad_Screen_Timer";
constexpr std::string_view crashReportsKey = "isSendAnalyticsToCrashlytics";

}  // namespace

// Also false while there is no remote manager, which lets the readers below run without one.
bool HasRemoteValue(std::string_view key) {
    const auto remote = RemoteConfigManager_Firebase::Instance();
    return remote && remote->HasRemoteConfigValue(key);
}

std::optional<bool> RemoteSwitch(std::string_view key) {
    return HasRemoteValue(key) ? std::optional(RemoteBool(key)) : std::nullopt;
}

// Without a remote value the field is assigned its own value, so the local setting stands.
void ReadRemoteSwitch(std::string_view key, bool& field) {
    field = RemoteSwitch(key).value_or(field);
}

// A value already present is kept. The remote manager must exist, since the instance is used
// without a test; Subscribe makes sure of that before it adds any default.
void AddRemoteDefault(std::string_view key, std::string value) {
    if (!HasRemoteValue(key)) RemoteConfigManager_Firebase::Instance()->AddRemoteConfig(key, std::move(value));
}

void AdRemoteSettings::Subscribe() {
    // Connected before the remote manager is looked for, so identifiers from analytics arrive even
    // without one.
    AdRevenueAnalytics::adIDsReceived.Connect(manager, [this](const AdIdentifiers::IDs& ids, AdType adType) {
        parts.identifiers.UpdateAdIDs_AdRevenueAnalytics(ids, adType);
    });
    const auto remote = RemoteConfigManager_Firebase::Instance();
    if (!remote) return Trace("No RemoveValue Added.\nReason: RemoteConfig.Instance = null");
    // Defaults go in before the listener is connected, so the handler finds them registered.
    AddRemoteValueToRemoteConfig();
    remote->FetchCompleteEvent.Connect(manager, [this] { RemoteConfigSuccessTrigger(); });
}

void AdRemoteSettings::Unsubscribe() {
    AdRevenueAnalytics::adIDsReceived.Disconnect(manager);
    if (const auto remote = RemoteConfigManager_Firebase::Instance()) remote->FetchCompleteEvent.Disconnect(manager);
}

void AdRemoteSettings::AddRemoteValueToRemoteConfig() const {
    for (const AdFormat& format : AllFormats()) {
        if (parts.identifiers.UnitsOf(format).isIdAvailable) AddRemoteDefault(format.identifierKey, "");
        AddRemoteDefault(format.loadSwitch, "True");
    }
    // The remote key is offered only when the supervisor is enabled locally.
    if (manager.isANRSupervisor) AddRemoteDefault(StallSupervisor::remoteKey, "True");
    AddRemoteDefault(debugLogKey, "False");
    // Written as a plain count and read back by UpdateRemote_Others into the same unit: 0.2s is
    // stored as "0.2".
    AddRemoteDefault(overlayTimerKey, fmt::format("{}", manager.loadingAdTimeDelay.count()));
    AddRemoteDefault(AdReporting::remoteConfigRevenueThresholdKey, fmt::format("{}", parts.reporting.RevenueThreshold));
    AddRemoteDefault(crashReportsKey, "False");
    parts.memory.AddRemoteDefaults();
    FullScreenLoads::AddRemoteDefaults();
    AdLifecycle::AddRemoteDefaults();
    NativeRecords::AddRemoteDefaults();
    if (const auto page = parts.nativePage.Script()) page->AddRemoteDefaults();
}

// Identifiers and switches are brought up to date before the routine at the end, so the first ads
// are requested with the new values. Messages traced before CheckDebugLog still follow the old log
// setting.
void AdRemoteSettings::RemoteConfigSuccessTrigger() {
    Trace("RemoteConfig Triggered.");
    parts.identifiers.CheckNewIDReceivedFromRemote();
    parts.memory.CheckMemoryThreshold();
    parts.supervisor.CheckANRSupervisor();
    CheckDebugLog();
    // Wrapped so that an exception from the page is reported and the remaining updates still run.
    if (const auto page = parts.nativePage.Script()) Attempt("RemoteConfigSuccessTrigger", [&] { page->FetchData(); });
    parts.lifecycle.UpdateRemote_OnAppStateChange();
    parts.nativeRecords.UpdateRemote_NativeData();
    UpdateRemote_Others();
    manager.Run(LoadInitialAdIenum());
}

void AdRemoteSettings::CheckDebugLog() {
    // A log that was switched on locally is never switched off from afar.
    if (!manager.isDebugLog) ReadRemoteSwitch(debugLogKey, manager.isDebugLog);
}

void AdRemoteSettings::UpdateRemote_Others() {
    ReadRemoteSwitch(crashReportsKey, manager.isSendAnalyticsToCrashlytics);
    if (HasRemoteValue(overlayTimerKey)) manager.loadingAdTimeDelay = Seconds(RemoteDouble(overlayTimerKey));
}

Routine AdRemoteSettings::LoadInitialAdIenum() {
    constexpr int maxRetries = 10;
    // Checks at once and then after each one-second wait. With a limit of 10 that makes up to
    // eleven checks and ten waits, after which the routine ends without loading anything.
    for (int retries = 0; !manager.CheckInitialization(); ++retries) {
        if (retries == maxRetries) co_return;
        co_await Wait(1s);
    }
    manager.LoadInitialAds();
}

}  // namespace kerbside::mediation
