/*
 * Stands in for an analytics service by writing events to a file, while settings and user
 * properties stay in memory.
 */
#pragma once

#include <map>

#include "platform/JsonLinesFile.h"
#include "platform/analytics/AnalyticsClient.h"

namespace kerbside {

/// An analytics service that writes each event to a file, as `{"name": …, "params": {…}}`.
class EmbeddedAnalytics : public AnalyticsClient {
public:
    // Holds the latest value for each name. These are not written with the events.
    std::map<std::string, std::string> userProperties;
    // Only stored; no session is timed here.
    Seconds sessionTimeout = 30min;

    explicit EmbeddedAnalytics(std::filesystem::path path) : file(std::move(path)) {}

    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override { userProperties[name] = value; }
    void SetSessionTimeout(Seconds timeout) override { sessionTimeout = timeout; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    JsonLinesFile file;
    // Off at first, so events logged before collection is enabled are lost, not queued.
    bool isCollecting = false;
};

}  // namespace kerbside
