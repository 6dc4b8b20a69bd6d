#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

class Signal;

/// Gives each signal of a junction its green in turn, for as long as it is enabled.
class SignalSystem : public Component {
public:
    Seconds orangeTime = 2s;
    Seconds greenTime = 5s;
    std::vector<Ref<Signal>> signals;
    /// The one that shows green or orange.
    int currentSignal = 0;

    /// Turns them all red.
    void DeActivateSignal();

private:
    void OnEnable() override { cycle = Run(StartSignals()); }
    void OnDisable() override { cycle.Stop(); }

    Routine StartSignals();

    RoutineHandle cycle;
};

}  // namespace kerbside
