#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class TrafficMove;

/// On or below a traffic vehicle: counts off the marks of its loop that it passes but does not steer for. Each mark
/// moves the vehicle's `index` on by one.
class WaypointDetector : public Component {
public:
    /// Not the tag of the points that are steered for.
    static constexpr const char* markTag = "WayPoint";

    /// The next mark.
    Ref<Object> target;
    Ref<TrafficMove> traffic;

private:
    /// After the driver, whose `index` it replaces.
    int Order() const override { return 1; }
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kerbside
