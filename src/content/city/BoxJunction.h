#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace kerbside {

/// Keeps cars out of a junction that they could not leave, so that a queue never blocks the traffic across it. Its
/// trigger covers the beginning of the lane beyond.
class BoxJunction : public Component {
public:
    /// Stands at the stop line while a vehicle stands in the trigger. Cars take it for one of their own.
    Ref<Object> gate;

private:
    void OnPhysicsStep() override { gate->SetActive(std::exchange(isExitBlocked, false)); }
    void OnTriggerStay(Collider& other) override {
        constexpr float standstill = 0.5f;
        const Ref<RigidBody> body = other.AttachedBody();
        if (!other.isTrigger && body && glm::length(body->Velocity()) < standstill) isExitBlocked = true;
    }

    bool isExitBlocked = false;
};

}  // namespace kerbside
