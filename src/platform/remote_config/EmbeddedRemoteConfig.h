#pragma once

#include <filesystem>
#include <optional>

#include "platform/remote_config/RemoteConfigClient.h"

namespace kerbside {

/// A remote-configuration service that fetches one JSON object from the setting "remoteConfig.address": a web
/// address, or a file's path from the data folder. A value that is itself a document counts as its JSON text, and a
/// null leaves the key's default. A malformed or outsized document fails the whole fetch. Nothing is kept between
/// launches.
class EmbeddedRemoteConfig : public RemoteConfigClient {
public:
    /// The file that is read when no address is set. It need not exist.
    explicit EmbeddedRemoteConfig(std::filesystem::path defaultDocument)
        : defaultDocument(std::move(defaultDocument)) {}

    void Configure(const Options& newOptions, Completion done) override;
    void SetDefaults(Values newDefaults, Completion done) override;
    void Fetch(Seconds cacheExpiration, Completion done) override;
    void Activate(Completion done) override;
    RemoteValue GetValue(std::string_view key) const override;

private:
    /// Empty when the address names a file that does not exist.
    std::string DocumentUrl() const;
    /// Gives the error, if there is one.
    std::string Receive(std::string_view document);

    std::filesystem::path defaultDocument;
    Options options;
    Values defaults;
    Values fetched;
    Values active;
    std::optional<Seconds> fetchedAt;
};

}  // namespace kerbside
