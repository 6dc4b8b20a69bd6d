/*
 * Moves configuration values through three maps: Fetch fills `fetched`, Activate copies that into
 * `active`, and GetValue looks in `active` and then in `defaults`. New values therefore stay
 * unseen until Activate.
 */
#include "platform/remote_config/EmbeddedRemoteConfig.h"

#include "engine/Engine.h"
#include "platform/AppSettings.h"
#include "platform/Device.h"
#include "platform/http/Http.h"
#include "platform/remote_config/RemoteDocument.h"

namespace kerbside {
namespace {

constexpr Seconds usualTimeout = 10s;
constexpr std::size_t maxDocumentBytes = 1 << 20;

// Posts the callback instead of calling it, so that it does not run inside the caller's own call.
void CompleteNextFrame(RemoteConfigClient::Completion done, std::string error = {}) {
    Engine::Get().Post([done = std::move(done), error = std::move(error)] { done(error); });
}

}  // namespace

void EmbeddedRemoteConfig::Configure(const Options& newOptions, Completion done) {
    options = newOptions;
    CompleteNextFrame(std::move(done));
}

void EmbeddedRemoteConfig::SetDefaults(Values newDefaults, Completion done) {
    defaults = std::move(newDefaults);
    CompleteNextFrame(std::move(done));
}

void EmbeddedRemoteConfig::Fetch(Seconds cacheExpiration, Completion done) {
    // The longer of the two intervals wins: with a cacheExpiration of 0 s and a minimum of 60 s, a
    // fetch 20 s after a successful one is skipped and reports success. Before the first success
    // nothing is skipped.
    if (fetchedAt && Seconds(Time::RealNow()) - *fetchedAt < std::max(cacheExpiration, options.minimumFetchInterval)) {
        return CompleteNextFrame(std::move(done));
    }
    if (!Device::IsOnline()) return CompleteNextFrame(std::move(done), "No network is reachable");
    const std::string url = DocumentUrl();
    // A missing file counts as an empty document: the fetch succeeds, and activating it leaves
    // only the defaults.
    if (url.empty()) return CompleteNextFrame(std::move(done), Receive("{}"));
    const Seconds timeout = options.fetchTimeout > 0s ? options.fetchTimeout : usualTimeout;
    Http::Send({.url = url, .allowLocalFile = true, .timeout = timeout, .maxBytes = maxDocumentBytes},
               [this, done = std::move(done)](const HttpResponse& response) {
                   done(response.IsOk() ? Receive(response.body) : response.error);
               });
}

void EmbeddedRemoteConfig::Activate(Completion done) {
    // A copy, so activating twice without a new fetch changes nothing.
    active = fetched;
    CompleteNextFrame(std::move(done));
}

RemoteValue EmbeddedRemoteConfig::GetValue(std::string_view key) const {
    if (const auto found = active.find(key); found != active.end()) return {found->second, RemoteValue::Source::Remote};
    const auto found = defaults.find(key);
    return found == defaults.end() ? RemoteValue() : RemoteValue{found->second, RemoteValue::Source::Default};
}

std::string EmbeddedRemoteConfig::DocumentUrl() const {
    const std::string address = AppSettings::Text("remoteConfig.address");
    if (address.find("://") != std::string::npos) return address;
    // With "data/config.json" as the default, the address "test.json" gives "data/test.json"; an
    // absolute path replaces the folder altogether.
    const std::filesystem::path file = address.empty() ? defaultDocument : defaultDocument.parent_path() / address;
    return std::filesystem::exists(file) ? Http::FileUrl(file) : std::string();
}

std::string EmbeddedRemoteConfig::Receive(std::string_view document) {
    try {
        // If reading throws, neither the earlier values nor their time change, so a bad document
        // does not hold back the next fetch.
        fetched = ReadRemoteDocument(document);
        fetchedAt = Seconds(Time::RealNow());
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

}  // namespace kerbside
