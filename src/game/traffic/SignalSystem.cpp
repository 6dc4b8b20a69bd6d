/*
 * Runs an endless routine: all red, one signal green, the same one orange, then on to the next.
 * With three signals, 2 is followed by 0. The list must not be empty.
 */
#include "game/traffic/SignalSystem.h"

#include "game/traffic/Signal.h"

namespace kerbside {

void SignalSystem::DeActivateSignal() {
    for (const Ref<Signal>& signal : signals) signal->TurnLightsOn("red");
}

Routine SignalSystem::StartSignals() {
    while (true) {
        DeActivateSignal();
        signals.at(currentSignal)->TurnLightsOn("green");
        co_await Wait(greenTime);
        signals.at(currentSignal)->TurnLightsOn("orange");
        co_await Wait(orangeTime);
        currentSignal = (currentSignal + 1) % static_cast<int>(signals.size());
    }
}

}  // namespace kerbside
