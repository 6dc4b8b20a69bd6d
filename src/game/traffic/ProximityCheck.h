#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class TrafficMove;

/// Lets a traffic car drive only while the bus is near enough to matter. It overrules a `Chowk`, so a car that has to
/// stop at one goes without.
class ProximityCheck : public Component {
public:
    static constexpr float range = 400;

    /// Frames from one check to the next.
    int interval = 1;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Object> target;
    Ref<TrafficMove> trafficScript;
};

}  // namespace kerbside
