#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Stays with another object, and turns after it with a lag.
class SlowRotationFollow : public Component {
public:
    Ref<Object> target;
    /// The share of the remaining turn that is made in a frame.
    float smoothTime = 0.1f;

private:
    void OnUpdate() override {
        // The bus goes before the level does.
        if (!target) return;
        Owner().SetWorldPose({target->Position(), Lerp(Owner().Rotation(), target->Rotation(), smoothTime)});
    }
};

}  // namespace kerbside
