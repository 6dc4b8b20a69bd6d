/*
 * Starts the attribution service after a delay, forwards events to it and logs what it reports
 * back. Both senders go through Forward, which drops a call unless there is an instance, the
 * switch is on and the service has been started. The switch is registered with remote
 * configuration on enabling and read again when a fetch completes. The service's callbacks end in
 * two log helpers and change no state.
 */
#include "services/attribution/AppsFlyerManager.h"

#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside {
namespace {

constexpr const char* switchKey = "isAppsFlyerEnable";
constexpr Seconds startDelay = 1s;

}  // namespace

void AppsFlyerManager::OnCreate() {
    ClaimInstance();
}

void AppsFlyerManager::OnEnable() {
    const auto remoteConfig = RemoteConfigManager_Firebase::Instance();
    // Without the manager the switch keeps its present value, which is on at first, and no fetch
    // can change it until this component is enabled again with a manager there.
    if (!remoteConfig) return ShowDebugLog("No RemoveValue Added.\nReason: RemoteConfig.Instance = null");
    // A value that is already there must win over this default.
    if (!remoteConfig->HasRemoteConfigValue(switchKey)) remoteConfig->AddRemoteConfig(switchKey, "True");
    remoteConfig->FetchCompleteEvent.Connect(*this, &AppsFlyerManager::RemoteConfigSuccessTrigger);
}

void AppsFlyerManager::OnStart() {
    Schedule(*this, &AppsFlyerManager::StartService, startDelay);
}

void AppsFlyerManager::OnDisable() {
    // The manager may have gone first, so it is looked up again here.
    if (const auto remoteConfig = RemoteConfigManager_Firebase::Instance()) {
        remoteConfig->FetchCompleteEvent.Disconnect(*this);
    }
}

void AppsFlyerManager::OnDestroy() {
    AttributionClient::Get().RemoveListener(*this);
}

void AppsFlyerManager::StartService() {
    AttributionClient& client = AttributionClient::Get();
    // The handlers are connected before Initialize and Start so that a response to either finds
    // them in place.
    client.requestResponse.Connect(*this, &AppsFlyerManager::LogResponse, "OnRequestResponse");
    client.inAppResponse.Connect(*this, &AppsFlyerManager::LogResponse, "OnInAppResponse");
    client.SetDebugMode(isTestMode);
    if (!storeName.empty()) client.SetAdditionalData({{"AF_STORE", storeName}});
    // A null listener means that no conversion callbacks are wanted.
    client.Initialize(devKey, getConversionData ? this : nullptr);
    client.Start();
    // This says that the start calls returned, not that the service has answered. If one of them
    // throws, the flag stays false and Forward goes on dropping events.
    isInitialized = true;
}

void AppsFlyerManager::RemoteConfigSuccessTrigger() {
    ShowDebugLog("RemoteConfig Triggered.");
    // When the key is absent, the switch keeps its last state.
    if (RemoteConfigManager_Firebase::Instance()->HasRemoteConfigValue(switchKey)) {
        isAppsFlyerEnabled = RemoteBool(switchKey);
    }
}

void AppsFlyerManager::SendEvent_AdRevenue(const AdRevenueRecord& record, const Parameters& args) {
    Forward([&] { AttributionClient::Get().LogAdRevenue(record, args); },
            fmt::format(
                "SendEvent_AdRevenue\n\nMonetizationNetwork : {}\nMediationNetwork : {}\nCurrency : {}\nRevenue : {}\n",
                record.monetizationNetwork, EnumName(record.mediationNetwork), record.currencyCode, record.revenue),
            args);
}

void AppsFlyerManager::SendEvent(const std::string& eventName, const Parameters& args) {
    Forward([&] { AttributionClient::Get().SendEvent(eventName, args); },
            fmt::format("SendEvent\n\nEventName :{}\n", eventName), args);
}

// The call comes as a function so that the client is touched only after the checks. A dropped
// event is not queued, so what is sent in the first second is lost.
void AppsFlyerManager::Forward(const std::function<void()>& send, std::string description, const Parameters& args) {
    const auto self = Instance();
    if (!self || !self->isAppsFlyerEnabled || !self->isInitialized) return;
    // An exception from the client or from the formatting ends here as a log entry, so that
    // reporting cannot interrupt the game code that called it.
    try {
        send();
        for (const auto& [key, value] : args) description += fmt::format("{} : {}\n", key, value);
        self->ShowDebugLog(description);
    } catch (const std::exception& error) {
        self->ShowDebugLog(fmt::format("Exception : {}", error.what()), LogType::LogError);
    }
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    LogCallback("didReceiveConversionData", conversionData);
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    LogCallback("didReceiveConversionDataWithError", error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    LogCallback("onAppOpenAttribution", attributionData);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    LogCallback("onAppOpenAttributionFailure", error);
}

void AppsFlyerManager::LogResponse(const std::string& notification, int statusCode) const {
    ShowDebugLog(fmt::format("{}, Status Code : {}", notification, statusCode));
    // The debug flag governs the line above but not this call. "OnRequestResponse" is written
    // under the tag "AppsFlyerOnRequestResponse".
    AttributionClient::Get().WriteLog("AppsFlyer" + notification, fmt::format(" status code {}", statusCode));
}

void AppsFlyerManager::LogCallback(const std::string& tag, const std::string& text) const {
    ShowDebugLog(fmt::format("{} : {}", tag, text));
    AttributionClient::Get().WriteLog(tag, text);
}

void AppsFlyerManager::ShowDebugLog(std::string_view message, LogType logType) const {
    // The flag silences errors as well, including the exceptions caught in Forward.
    if (!isDebugLog) return;
    if (logType == LogType::LogError) {
        Log::Error("AppsFlyer LogError : {}", message);
    } else {
        Log::Debug("<color=pink>AppsFlyer Log :</color>{}", message);
    }
}

}  // namespace kerbside
