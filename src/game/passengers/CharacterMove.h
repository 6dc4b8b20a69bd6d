#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class Animator;

/// Walks a passenger from point to point: to a seat while the bus is boarding, and otherwise away from it.
class CharacterMove : public Component {
public:
    /// The path being walked; its children are the points.
    Ref<Object> targetParent;
    Ref<Animator> animator;
    /// Each walker's `moveSpeed` is drawn between these, in metres a second.
    float minSpeed = 2;
    float maxSpeed = 2.5f;
    float moveSpeed = 1.5f;
    /// Radians a second.
    float rotateSpeed = 5;

    int ArrayIndex() const { return arrayIndex; }
    /// Sets off for that point of the path.
    void SetArrayIndex(int index);
    void StartMoving();
    void ChangeTarget(Ref<Object> path) { targetParent = path; }
    /// Takes one of the `passengerState` values.
    void SetState(float state);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { walk.Stop(); }

    Routine MoveToTarget();
    void Step();
    void Arrive();

    Ref<Object> target;
    int arrayIndex = 0;
    RoutineHandle walk;
};

}  // namespace kerbside
