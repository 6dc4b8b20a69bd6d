#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class WayPoints;

/// Roams from one of the scene's `WayPoints` to another, drawn at random, as a bird does. The points are triggers
/// tagged "Waypoint".
class MoveWithWaypoints : public Component {
public:
    /// Metres a second; a third of it while turning.
    float moveSpeed = 15;
    /// Radians a second.
    float rotateSpeed = 1.5f;
    Ref<Object> target;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void ChooseTarget(Ref<Object> reached);

    Ref<WayPoints> waypoints;
};

}  // namespace kerbside
