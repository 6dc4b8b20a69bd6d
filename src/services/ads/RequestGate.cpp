/*
 * Each check ends in Require, which closes the gate and logs at the first failure. A closed gate
 * never opens again, so the order of the chain decides which reason is logged.
 */
#include "services/ads/RequestGate.h"

#include "services/ads/AdParts.h"

namespace kerbside::mediation {

RequestGate& RequestGate::Online(std::string_view reason) {
    return Require(manager.IsInternetConnection(), reason);
}

RequestGate& RequestGate::Initialized(std::function<void()> retry) {
    return Ask([&] { return manager.CheckInitialization(false, retry); }, "No SDK Initilized.");
}

RequestGate& RequestGate::Memory(int threshold, std::string_view reason) {
    return Ask([&] { return !manager.IsLowMemory(threshold); }, reason);
}

RequestGate& RequestGate::Allowed(const AdFormat& format, std::string_view reason) {
    const std::string namingTheKey = fmt::format("RemoteConfig Not Allowed.\nKey: {}, value :False", format.loadSwitch);
    // A switch without a remote value counts as allowed. The reason may be a view of the local
    // string, which lives until Ask has returned.
    return Ask([&] { return RemoteSwitch(format.loadSwitch).value_or(true); }, reason.empty() ? namingTheKey : reason);
}

RequestGate& RequestGate::Identified(const AdFormat& format, std::string_view reason) {
    return Require(manager.Parts().identifiers.IsUsable(format), reason);
}

RequestGate& RequestGate::Require(bool holds, std::string_view reason) {
    if (isOpen && !holds) {
        isOpen = false;
        manager.ShowDebugLog(fmt::format("No {} {}.\nReason : {}", name, verb, reason));
    }
    return *this;
}

RequestGate& RequestGate::Ask(const std::function<bool()>& test, std::string_view reason) {
    // On a closed gate the test is not run, so a request already refused cannot start the
    // initialization or send a memory event.
    return Require(!isOpen || test(), reason);
}

}  // namespace kerbside::mediation
