#include "platform/analytics/EmbeddedAnalytics.h"

#include <nlohmann/json.hpp>

namespace kerbside {

void EmbeddedAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!isCollecting) return;
    auto params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    file.Append({{"name", name}, {"params", params}});
}

}  // namespace kerbside
