/*
 * Switches the shared render settings to a storm once at start, then leaves a routine to pull the
 * fog in a fixed step each frame. Disabling the component stops the fog where it stands.
 */
#include "game/scenery/SlowFog.h"

#include "engine/render/RenderSettings.h"
#include "game/level/GameManager.h"

namespace kerbside {

namespace {

constexpr Color fogColor = Color::Bytes(62, 79, 111);
// Metres.
constexpr float nearestStart = -100, nearestEnd = 100;
constexpr float stepPerFrame = 0.65f;

}  // namespace

void SlowFog::OnStart() {
    RenderSettings& settings = RenderSettings::Get();
    settings.sky = GameManager::instance->StormySky;
    settings.fog.color = fogColor;
    settings.flareStrength = 0;
    Run(CloseIn());
}

Routine SlowFog::CloseIn() {
    Fog& fog = RenderSettings::Get().fog;
    // Each distance stops by itself, up to a step past its limit: an end of 100.5 finishes at
    // 99.85.
    while (fog.end > nearestEnd || fog.start > nearestStart) {
        if (fog.end > nearestEnd) fog.end -= stepPerFrame;
        if (fog.start > nearestStart) fog.start -= stepPerFrame;
        co_await NextFrame();
    }
}

}  // namespace kerbside
