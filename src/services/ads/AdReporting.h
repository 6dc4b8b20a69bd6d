#pragma once

#include "platform/ads/AdNetwork.h"
#include "platform/analytics/AnalyticsClient.h"
#include "services/ads/AdPart.h"

namespace kerbside::mediation {

class FirebaseAnalyticsDirectSendWithQueue;

/// Tells the analytics and attribution services what the ads do and what they pay.
class AdReporting : public AdPart {
public:
    static constexpr std::string_view remoteConfigRevenueThresholdKey = "ROAS_Threshold_Revenue";
    /// The preference that holds the revenue which has not been reported yet, as text.
    static constexpr std::string_view AdRevenueKey = "AdRevenueKey";

    /// In units of the currency.
    double RevenueThreshold = 0.001f;

    using AdPart::AdPart;

    /// Puts the event queue on the manager's object, unless another manager has it.
    void CreateQueue();

    void SendAnalytics(std::string_view eventName, std::vector<AnalyticsParameter> parameters = {}) const;
    void SendAnalytics(EventName event, ParameterValue value) const;
    /// Reports that a banner or a native ad has been put on the screen.
    void ReportShow(const AdFormat& format) const;
    static void ReportShowing(AdType type);
    /// Reports what every format has in common: a request's outcome, and an impression's price.
    void ReportEvent(const AdFormat& format, const std::string& key, const AdEvent& event);

    void SendExceptionToCrashlytics(const std::exception& error, std::string_view caller) const;

private:
    void SendAttribution(const AdFormat& format, const std::string& adUnit, const AdValue& value) const;
    void SendRevenueAnalytics(AdType adType, const std::string& adUnit, const AdEvent& paid) const;
    /// Adds to the stored revenue, and reports the total once it reaches the threshold.
    void AdImpressionCustomEvent(const AdValue& value);

    static inline Ref<FirebaseAnalyticsDirectSendWithQueue> firebaseAnalyticsQueue;
};

}  // namespace kerbside::mediation
