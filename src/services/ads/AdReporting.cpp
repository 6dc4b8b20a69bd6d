/*
 * Turns what happens to the ads into analytics events, attribution records and revenue reports.
 * ReportEvent is the hub: load and show outcomes become one event with a result parameter, while a
 * paid impression fans out to an ECPM event, an attribution record, a revenue record and a running
 * total. What is sent through Queue owns copies of its data, because it may run after the caller
 * has returned. CreateQueue has to come before the queued events run, since they are pushed
 * through the static queue it fills.
 */
#include "services/ads/AdReporting.h"

#include <algorithm>
#include <charconv>

#include "platform/Preferences.h"
#include "services/ads/AdIdentifiers.h"
#include "services/ads/FirebaseAnalyticsDirectSendWithQueue.h"
#include "services/analytics/AdRevenueAnalytics.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/remote_config/RemoteConfigManager_Firebase.h"

namespace kerbside::mediation {
namespace {

using RevenueEvent = AdRevenueAnalytics::AdRevenueEventType;

constexpr const char* defaultCurrency = "USD";

// Prices arrive in millionths of a currency unit, so 1,250,000 micros become 1.25.
double InUnits(const AdValue& value) {
    return static_cast<double>(value.micros) / 1'000'000;
}

// The letter is taken as unsigned char because std::tolower is undefined for most negative values,
// which a plain char can hold.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

// Accepts the stored text only if all of it parses to a finite number. "0.0004x" or "inf" counts
// as 0, so a damaged preference cannot spoil later sums; empty text gives 0 as well.
double StoredRevenue() {
    const std::string text = Preferences::GetString(AdReporting::AdRevenueKey, "0");
    double revenue = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, revenue).ptr == end && std::isfinite(revenue) ? revenue : 0;
}

}  // namespace

void AdReporting::CreateQueue() {
    if (!firebaseAnalyticsQueue) firebaseAnalyticsQueue = manager.Owner().Add<FirebaseAnalyticsDirectSendWithQueue>();
}

// The name is copied because the view may have expired when the queued step runs. The
// isAdsAnalytics switch is tested here, but not in SendAttribution or SendRevenueAnalytics.
void AdReporting::SendAnalytics(std::string_view eventName, std::vector<AnalyticsParameter> parameters) const {
    if (!manager.isAdsAnalytics) return;
    Queue([name = std::string(eventName), parameters] { firebaseAnalyticsQueue->Push(name, parameters); });
}

void AdReporting::SendAnalytics(EventName event, ParameterValue value) const {
    SendAnalytics(EnumName(event), {{std::string(EnumName(ParameterKey::myParameter)), std::string(EnumName(value))}});
}

void AdReporting::ReportShow(const AdFormat& format) const {
    SendAnalytics(fmt::format("Ad_{}_Show", format.typeName));
    ReportShowing(format.type);
}

// Marks progress, not income: it passes noRevenue and calls the service directly instead of
// through Queue.
void AdReporting::ReportShowing(AdType type) {
    AdRevenueAnalytics::SendRevenueAnalytics(type, RevenueEvent::Ad_Rev_Progression, {}, AdRevenueAnalytics::noRevenue,
                                             AdRevenueAnalytics::Status::Showing);
}

void AdReporting::ReportEvent(const AdFormat& format, const std::string& key, const AdEvent& event) {
    using enum AdEvent::Kind;
    if (event.kind == Loaded) SendAnalytics(format.event, ParameterValue::AdRequestSuccess);
    if (event.kind == LoadFailed || event.kind == ShowFailed)
        SendAnalytics(format.event, ParameterValue::AdRequestFail);
    if (event.kind != Paid) return;

    const std::string adUnit = AdIdentifiers::AdUnitOf(key);
    const auto micros = static_cast<double>(event.value.micros);
    // ECPM carries the raw micros, so 2,500 is sent as 2500; the attribution and revenue records
    // use units.
    SendAnalytics(EnumName(format.event), {{std::string(EnumName(ParameterKey::ECPM)), micros}});
    SendAttribution(format, adUnit, event.value);
    SendRevenueAnalytics(format.type, adUnit, event);
    Attempt("AdImpressionCustomEvent", [&] { AdImpressionCustomEvent(event.value); });
}

void AdReporting::SendAttribution(const AdFormat& format, const std::string& adUnit, const AdValue& value) const {
    const AdRevenueRecord record{.monetizationNetwork = "AdMob",
                                 .mediationNetwork = AdRevenueRecord::MediationNetwork::FirstNetwork,
                                 .currencyCode = value.currencyCode.empty() ? defaultCurrency : value.currencyCode,
                                 .revenue = InUnits(value)};
    const AppsFlyerManager::Parameters parameters{{"ad_unit", adUnit.empty() ? "unknown" : adUnit},
                                                  {"ad_type", LowerCase(format.typeName)},
                                                  {"placement", "place"}};
    Queue([record, parameters] { AppsFlyerManager::SendEvent_AdRevenue(record, parameters); });
}

void AdReporting::SendRevenueAnalytics(AdType adType, const std::string& adUnit, const AdEvent& paid) const {
    AdRevenueAnalytics::Extras list{{"AdPlatform", "Admob"},
                                    {"NetworkType", paid.source.adapterClassName},
                                    {"AdUnitID", adUnit},
                                    {"AdCurrency", paid.value.currencyCode},
                                    {"AdFormat", paid.source.adClassName}};
    // A detail that came empty is dropped rather than sent blank. A missing currency therefore
    // disappears here, while SendAttribution falls back to defaultCurrency.
    std::erase_if(list, [](const auto& pair) { return pair.value.empty(); });
    Queue([adType, list, revenue = InUnits(paid.value)] {
        AdRevenueAnalytics::SendRevenueAnalytics(adType, RevenueEvent::Ad_Rev_General, list, revenue,
                                                 AdRevenueAnalytics::Status::NotDefine);
    });
}

// The threshold is read again for each impression, so a changed remote value counts from the next
// one. With a threshold of 0.001 and 0.0008 stored, an impression of 100 micros stores 0.0009; a
// further 200 micros makes 0.0011, which is sent, and the store restarts at "0".
void AdReporting::AdImpressionCustomEvent(const AdValue& value) {
    RevenueThreshold = RemoteDouble(remoteConfigRevenueThresholdKey);
    const double total = InUnits(value) + StoredRevenue();
    if (total < RevenueThreshold) return Preferences::SetString(AdRevenueKey, fmt::format("{}", total));
    SendAnalytics("ad_impression_custom", {{"value", total}, {"currency", defaultCurrency}});
    Preferences::SetString(AdRevenueKey, "0");
}

// Writes the report through Trace. Since std::exception is polymorphic, typeid names the thrown
// type and not just the base class.
void AdReporting::SendExceptionToCrashlytics(const std::exception& error, std::string_view caller) const {
    // An exception here carries no data and no stack trace, so those fields of the report stay empty.
    Trace(
        "__Exception Occurs__\n\nScript Name : {}\nFunctiona Name :{}\nExeption Msg : {}\n Exception Data : "
        "\nException Source : {}\nException StackTrace : \nException All Details : ",
        AdRevenueAnalytics::adManagerName, caller, error.what(), typeid(error).name());
}

}  // namespace kerbside::mediation
