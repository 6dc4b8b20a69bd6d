#pragma once

#include "engine/animation/Animator.h"
#include "game/shell/DevicePerformanceManager.h"

namespace kerbside {

/// Starts its object's animator, which the scene leaves disabled, unless the device is a low-end one.
class DisableAnimatorOnLowDevice : public Component {
private:
    void OnStart() override {
        const Ref<Animator> animator = Owner().Get<Animator>();
        if (animator && !DevicePerformanceManager::IsLowEnd()) animator->SetEnabled(true);
    }
};

}  // namespace kerbside
