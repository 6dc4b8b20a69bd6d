#include "engine/render/RenderSettings.h"

namespace kerbside {

void RenderSettings::SetQualityLevel(int level) {
    if (level < 0 || level > highestQuality) Fail("there is no quality level {}", level);
    qualityLevel = level;
}

void RenderSettings::ResetForScene() {
    sky = nullptr;
    fog = {};
    flareStrength = 1;
    reflections = true;
}

}  // namespace kerbside
