#pragma once

#include "game/shell/DevicePerformanceManager.h"

namespace kerbside {

/// Lets its object show only on low-end devices.
class EnableMode : public Component {
private:
    void OnEnable() override {
        if (!DevicePerformanceManager::IsLowEnd()) Owner().SetActive(false);
    }
};

}  // namespace kerbside
