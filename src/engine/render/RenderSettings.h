#pragma once

#include <limits>

#include "engine/core/Current.h"
#include "engine/render/Sky.h"

namespace kerbside {

/// Hides things more and more from `start` to `end`, in metres from the camera. `start` may be negative.
struct Fog {
    bool on = false;
    Color color = Color::Hex(0xbddbfd);
    float start = 60;
    float end = 240;
    /// At the lowest quality the fog ends no further than this, and starts as much nearer.
    float lowestQualityEnd = std::numeric_limits<float>::infinity();

    /// As it is drawn at a quality level.
    Fog AtQuality(int level) const;
};

/// How the active scene is lit and drawn. The engine owns it, and resets it before each scene is built.
class RenderSettings : public Current<RenderSettings> {
public:
    static constexpr int highestQuality = 2;

    /// None is a plain day.
    SkyPtr sky;
    Fog fog;
    /// The fog as it is drawn at the current quality level.
    Fog DrawnFog() const { return fog.AtQuality(qualityLevel); }
    /// The glare around the sun, from 0 to 1.
    float flareStrength = 1;
    /// Whether glossy surfaces mirror the sky.
    bool reflections = true;

    /// From 0 to `highestQuality`. It lasts from scene to scene.
    int QualityLevel() const { return qualityLevel; }
    void SetQualityLevel(int level);

    void ResetForScene();

private:
    int qualityLevel = highestQuality;
};

}  // namespace kerbside
