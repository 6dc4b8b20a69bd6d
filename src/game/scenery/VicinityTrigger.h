#pragma once

#include "engine/physics/Collider.h"

namespace kerbside {

/// Has its children switched on while the bus is inside its trigger.
class VicinityTrigger : public Component {
private:
    void OnTriggerEnter(Collider& other) override { SwitchChildren(other, true); }
    void OnTriggerExit(Collider& other) override { SwitchChildren(other, false); }

    void SwitchChildren(const Collider& other, bool on) {
        if (!other.HasTag("Player")) return;
        for (const Ref<Object>& child : Owner().Children()) child->SetActive(on);
    }
};

}  // namespace kerbside
