#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "platform/attribution/AttributionClient.h"

namespace kerbside {

/// The persistent wrapper of the attribution service. It starts the service a second after launch, and from then on
/// forwards ad revenue while the remote switch allows it. Sending does nothing when there is no wrapper.
class AppsFlyerManager : public Singleton<AppsFlyerManager>, public ConversionDataListener {
public:
    enum class LogType { Log, LogError };
    using Parameters = AttributionClient::Parameters;

    /// A secret: never logged.
    std::string devKey;
    bool getConversionData = false;
    std::string storeName;
    bool isTestMode = false;
    bool isDebugLog = false;

    static void SendEvent_AdRevenue(const AdRevenueRecord& record, const Parameters& args);
    static void SendEvent(const std::string& eventName, const Parameters& args);
    bool IsInitialized() const { return isInitialized; }
    void ShowDebugLog(std::string_view message, LogType logType = LogType::Log) const;

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartService();
    void RemoteConfigSuccessTrigger();
    void LogResponse(const std::string& notification, int statusCode) const;
    void LogCallback(const std::string& tag, const std::string& text) const;
    static void Forward(const std::function<void()>& send, std::string description, const Parameters& args);

    bool isAppsFlyerEnabled = true;
    bool isInitialized = false;
};

}  // namespace kerbside
