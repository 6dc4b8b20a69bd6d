#pragma once

#include <vector>

#include "game/shell/DevicePerformanceManager.h"

namespace kerbside {

/// Switches costly objects on shortly after the start, unless the device is a low-end one.
class DeviceSpecManager : public Component {
public:
    Seconds onDelay = 0.5s;
    std::vector<Ref<Object>> objsToTurnOn;

private:
    void OnStart() override {
        if (!DevicePerformanceManager::IsLowEnd()) Schedule(*this, &DeviceSpecManager::TurnOnObjects, onDelay);
    }
    void OnDisable() override { CancelScheduled(); }

    void TurnOnObjects() {
        for (const Ref<Object>& object : objsToTurnOn) object->SetActive(true);
    }
};

}  // namespace kerbside
