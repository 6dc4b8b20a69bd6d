/*
 * Both uses of the watchdog depend on the manager's switch and on Android, and both defer the
 * watchdog calls through Queue. The process watch is requested once, while observation can be
 * turned on and off repeatedly.
 */
#include "services/ads/StallSupervisor.h"

#include "platform/Device.h"
#include "platform/Watchdog.h"
#include "services/ads/AdRemoteSettings.h"

namespace kerbside::mediation {

void StallSupervisor::CheckANRSupervisor() {
    ReadRemoteSwitch(remoteKey, manager.isANRSupervisor);
    ANRHandlerThreadStart();
}

void StallSupervisor::ANRHandlerThreadStart() {
    // IsWanted comes first, so a call made while the switch is off leaves the flag unset and a
    // later call can still start the watch.
    if (!IsWanted() || std::exchange(isANRHandlerStarted, true)) return;
    Queue([this] {
        Watchdog::Get().WatchProcess();
        Trace("ANR Handler Thread Started");
    });
}

void StallSupervisor::ANRSupervisorObservation(ANRSupervisorObservingANRState state) {
    if (!IsWanted()) return;
    Queue([this, isStart = state == ANRSupervisorObservingANRState::Start] {
        if (!std::exchange(isANRSupervisorInitilized, true)) Trace("ANRSupervisor create");
        Watchdog::Get().SetObserving(isStart);
        manager.ShowDebugLog(isStart ? "ANRSupervisor start" : "ANRSupervisor stop");
    });
}

bool StallSupervisor::IsWanted() const {
    return manager.isANRSupervisor && Device::Get().system == Device::System::Android;
}

}  // namespace kerbside::mediation
