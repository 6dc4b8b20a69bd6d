#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace kerbside {

/// Brings a rolling rock to a halt in a trigger tagged "StopRocks".
class StopSelf : public Component {
private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("StopRocks")) Owner().Get<RigidBody>()->constraints = Constraints::FreezePosition;
    }
};

}  // namespace kerbside
