#pragma once

#include "services/ads/AdPart.h"

namespace kerbside::mediation {

/// The checks that one load or show request has to pass, chained in their order. The first that refuses writes its
/// reason to the debug log, and those after it do nothing:
///
///     if (!LoadGate(name).Online().Memory(threshold).Allowed(format)) return;
class RequestGate {
public:
    RequestGate(AdsManager_AdmobMediation& manager, std::string_view name, std::string_view verb)
        : manager(manager), name(name), verb(verb) {}

    RequestGate& Online(std::string_view reason = "No Internet.");
    /// `retry` runs once the network is ready, if it was this check that started it.
    RequestGate& Initialized(std::function<void()> retry);
    RequestGate& Memory(int threshold, std::string_view reason = "Low Available Memory");
    /// By the format's remote switch. Without a reason, the log names the switch.
    RequestGate& Allowed(const AdFormat& format, std::string_view reason = {});
    /// The format has identifiers to use.
    RequestGate& Identified(const AdFormat& format, std::string_view reason = "ID's & Test Mode Disabled");
    RequestGate& Require(bool holds, std::string_view reason);
    /// For a test that has effects of its own.
    RequestGate& Ask(const std::function<bool()>& test, std::string_view reason);

    explicit operator bool() const { return isOpen; }

private:
    AdsManager_AdmobMediation& manager;
    std::string_view name;
    std::string_view verb;
    bool isOpen = true;
};

}  // namespace kerbside::mediation
