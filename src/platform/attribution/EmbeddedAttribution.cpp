/*
 * Records the start and each event in a file and answers with a successful status through the
 * engine's posted tasks, not within the call. Start also reports an organic conversion to the
 * listener, if there is one.
 */
#include "platform/attribution/EmbeddedAttribution.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/EnumName.h"

namespace kerbside {
namespace {

constexpr int statusOk = 200;

}  // namespace

void EmbeddedAttribution::Initialize(const std::string&, ConversionDataListener* listener) {
    conversionListener = listener;
}

void EmbeddedAttribution::RemoveListener(const ConversionDataListener& listener) {
    // Compares first, so that removing a listener that has already been replaced leaves the
    // current one in place.
    if (conversionListener == &listener) conversionListener = nullptr;
}

void EmbeddedAttribution::Start() {
    Record("start", nlohmann::ordered_json::object(), additionalData, requestResponse);
    // The listener is looked up when the task runs, so one removed in the meantime is not called.
    Engine::Get().Post([this] {
        if (conversionListener) conversionListener->onConversionDataSuccess(R"({"status":"Organic"})");
    });
}

void EmbeddedAttribution::LogAdRevenue(const AdRevenueRecord& record, const Parameters& parameters) {
    Record("ad_revenue",
           {{"monetizationNetwork", record.monetizationNetwork},
            {"mediationNetwork", EnumName(record.mediationNetwork)},
            {"currency", record.currencyCode},
            {"revenue", record.revenue}},
           parameters, inAppResponse);
}

void EmbeddedAttribution::SendEvent(const std::string& name, const Parameters& parameters) {
    Record(name, nlohmann::ordered_json::object(), parameters, inAppResponse);
}

void EmbeddedAttribution::WriteLog(const std::string& tag, const std::string& text) {
    if (isDebugMode) Log::Debug("{}: {}", tag, text);
}

void EmbeddedAttribution::Record(const std::string& name, nlohmann::ordered_json params, const Parameters& more,
                                 Event<int>& response) {
    // A later value replaces an earlier one of the same name, so an extra "currency" parameter
    // overrides the one from the revenue record.
    for (const auto& [key, value] : more) params[key] = value;
    file.Append({{"name", name}, {"params", params}});
    // The event is captured by reference and must still exist when the task runs, which is why the
    // callers pass members.
    Engine::Get().Post([&response] { response.Raise(statusOk); });
}

}  // namespace kerbside
