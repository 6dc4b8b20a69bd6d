/*
 * Adapts the fog to the quality level, rejects levels out of range, and resets everything but the
 * level.
 */
#include "engine/render/RenderSettings.h"

namespace kerbside {

Fog Fog::AtQuality(int level) const {
    Fog drawn = *this;
    if (level > 0 || end <= lowestQualityEnd) return drawn;
    // With a limit of 120, fog from 60 to 240 becomes fog from 30 to 120.
    drawn.start *= lowestQualityEnd / end;
    drawn.end = lowestQualityEnd;
    return drawn;
}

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
