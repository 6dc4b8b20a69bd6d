#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Event.h"

namespace kerbside {

/// What one ad impression paid.
struct AdRevenueRecord {
    enum class MediationNetwork { FirstNetwork, Custom };

    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::FirstNetwork;
    /// ISO 4217.
    std::string currencyCode;
    /// In units of the currency.
    double revenue = 0;
};

/// Hears where the installation, or this launch, came from.
class ConversionDataListener {
public:
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

protected:
    ~ConversionDataListener() = default;
};

/// The attribution service. The platform owns its implementation.
class AttributionClient : public Current<AttributionClient> {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// The service's answers, as status codes, to the start and to each event.
    Event<int> requestResponse;
    Event<int> inAppResponse;

    virtual ~AttributionClient() = default;

    virtual void SetDebugMode(bool on) = 0;
    virtual void SetAdditionalData(const Parameters& data) = 0;
    /// The listener may be null. It must be removed before it is destroyed.
    virtual void Initialize(const std::string& developerKey, ConversionDataListener* listener) = 0;
    virtual void RemoveListener(const ConversionDataListener& listener) = 0;
    virtual void Start() = 0;
    virtual void LogAdRevenue(const AdRevenueRecord& record, const Parameters& parameters) = 0;
    virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;
    /// The service's own log, which is written in debug mode.
    virtual void WriteLog(const std::string& tag, const std::string& text) = 0;
};

}  // namespace kerbside
