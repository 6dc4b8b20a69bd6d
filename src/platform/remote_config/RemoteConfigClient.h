#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Current.h"
#include "engine/core/Time.h"
#include "platform/remote_config/RemoteValue.h"

namespace kerbside {

/// The remote-configuration service. The platform owns its implementation.
/// Every operation reports back on the main thread, in a later frame.
class RemoteConfigClient : public Current<RemoteConfigClient> {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    /// The error is empty when the operation succeeded.
    using Completion = std::function<void(const std::string& error)>;

    struct Options {
        /// Zero leaves it to the service.
        Seconds fetchTimeout = 0s;
        Seconds minimumFetchInterval = 0s;
    };

    virtual ~RemoteConfigClient() = default;

    virtual void Configure(const Options& options, Completion done) = 0;
    virtual void SetDefaults(Values defaults, Completion done) = 0;
    /// Values fetched less than `cacheExpiration` ago are not fetched again.
    virtual void Fetch(Seconds cacheExpiration, Completion done) = 0;
    /// Makes reads give the values of the last fetch.
    virtual void Activate(Completion done) = 0;
    virtual RemoteValue GetValue(std::string_view key) const = 0;
};

}  // namespace kerbside
