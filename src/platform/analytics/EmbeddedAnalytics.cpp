/*
 * Turns each event into one JSON record and appends it to the file, provided that collection is
 * enabled.
 */
#include "platform/analytics/EmbeddedAnalytics.h"

#include <nlohmann/json.hpp>

namespace kerbside {
namespace {

/// A name that is given more than once holds a list.
void AddValue(nlohmann::ordered_json& slot, nlohmann::ordered_json value) {
    if (slot.is_null()) {
        slot = std::move(value);
        return;
    }
    // The first value is stored bare and becomes a list when a second arrives: "a", then
    // ["a","b"], then ["a","b","c"].
    if (!slot.is_array()) slot = nlohmann::ordered_json::array({slot});
    slot.push_back(std::move(value));
}

}  // namespace

void EmbeddedAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!isCollecting) return;
    auto params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Indexing creates a null slot for a new name, which is how AddValue recognises the first
        // value.
        std::visit([&](const auto& value) { AddValue(params[parameter.name], value); }, parameter.value);
    }
    file.Append({{"name", name}, {"params", params}});
}

}  // namespace kerbside
