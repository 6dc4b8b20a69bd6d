#pragma once

#include "engine/physics/Collider.h"

namespace kerbside {

/// A patch of land beside a built road. Its first child is what stands on it, unless the road has taken the land.
class PatchProperties : public Component {
public:
    bool IsPatchOccupied = false;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.isTrigger && !other.HasTag("ground")) IsPatchOccupied = true;
    }
};

}  // namespace kerbside
