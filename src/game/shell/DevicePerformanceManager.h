#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Sorts the device into a tier and sets the graphics quality to match. Every scene has its own.
class DevicePerformanceManager : public Component {
public:
    /// The number is also the graphics quality level.
    enum class PerformanceLevel { LowEnd, MidEnd, HighEnd };

    /// The last one created.
    static inline Ref<DevicePerformanceManager> Instance;

    /// Keeps the tier that the scene has set.
    bool ManualTesting = false;
    PerformanceLevel CurrentPerformanceLevel = PerformanceLevel::MidEnd;

    static PerformanceLevel Tier() { return Instance->CurrentPerformanceLevel; }
    static bool IsLowEnd() { return Tier() == PerformanceLevel::LowEnd; }

    PerformanceLevel DetectPerformanceLevel();
    PerformanceLevel ApplyIOSSettings();

private:
    /// Early, since the rest of the scene reads the tier as it is created.
    int Order() const override { return -100; }
    void OnCreate() override;
};

}  // namespace kerbside
