#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Walks a path once, from point to point.
class MultipleWaypointMovement : public Component {
public:
    /// Its children are the points, in order.
    Ref<Object> target;
    /// The animation carries the object, so this only steers it.
    bool isMovementBasedOnAnimation = false;
    /// Metres in a sixtieth of a second.
    float moveSpeed = 0.1f;
    /// At the end of the path the object is destroyed; otherwise it only stops.
    bool destroy = true;
    /// Leaves the animator's speed as it is.
    bool constantSpeed = false;

    int ArrayIndex() const { return arrayIndex; }
    /// Sets off for that point.
    void SetArrayIndex(int index);

private:
    void OnStart() override;
    void OnDisable() override { StopRoutines(); }

    Routine MoveToTarget();

    int arrayIndex = 0;
};

}  // namespace kerbside
