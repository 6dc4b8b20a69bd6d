#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sky.h"

namespace kerbside {

/// Makes a scene that was built by day alternate between night and day each time it is started, beginning with night.
class DayTimeManager : public Component {
public:
    /// Switched on at night.
    std::vector<Ref<Object>> HeadLights;
    /// Switched off at night.
    Ref<Object> birds;
    SkyPtr NightSky;

    /// Whether the next one to start will bring the night.
    static bool IsNightNext();

private:
    void OnStart() override;
};

}  // namespace kerbside
