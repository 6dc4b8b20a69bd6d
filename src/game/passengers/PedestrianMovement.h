#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Walks somebody round a closed loop of points, for ever.
class PedestrianMovement : public Component {
public:
    /// The layers on which `SetTarget` looks for a point.
    LayerMask waypoint = 0;
    /// The point being walked to; its siblings are the rest of the loop.
    Ref<Object> target;
    /// The animation moves the body, and this only turns it.
    bool isMovementBasedOnAnimation = false;
    /// Metres in a sixtieth of a second.
    float moveSpeed = 0.02f;

    int ArrayIndex() const { return arrayIndex; }
    /// Sets off for that point of the loop.
    void SetArrayIndex(int index);
    /// Heads for whichever point lies straight ahead.
    void SetTarget();

private:
    void OnStart() override { SetArrayIndex(target->SiblingIndex()); }
    void OnEnable() override {
        if (hasSetOff) SetArrayIndex(arrayIndex);
    }
    void OnDisable() override { walk.Stop(); }

    Routine MoveToTarget();

    int arrayIndex = 0;
    bool hasSetOff = false;
    RoutineHandle walk;
};

}  // namespace kerbside
