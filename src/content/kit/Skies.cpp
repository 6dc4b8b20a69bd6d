/*
 * Defines the game's skies and puts the active scene under one of them. Each sky is built on its
 * first request and kept in a function-local static, so its callers share one object. What a sky
 * does not name keeps the defaults of `Sky`, which `Day` uses unchanged. The two functions at the
 * end write to the global render settings, where a later call replaces an earlier one.
 */
#include "content/kit/Skies.h"

#include "engine/render/RenderSettings.h"

namespace kerbside::skies {

const SkyPtr& Day() {
    static const SkyPtr sky = std::make_shared<Sky>();
    return sky;
}

const SkyPtr& Sunset() {
    static const SkyPtr sky = std::make_shared<Sky>(Sky{
        .zenith = Color::Hex(0x5a6fc4),
        .horizon = Color::Hex(0xffcfa0),
        .cloudColor = Color::Hex(0xffd9c4),
        .sunDirection = {-0.72f, 0.36f, -0.5f},
        .sunColor = {0.6f, 0.4f, 0.2f},
        .ambientAbove = {0.7f, 0.65f, 0.75f},
        .ambientBelow = {0.64f, 0.55f, 0.57f},
        .night = 0.4f,
    });
    return sky;
}

const SkyPtr& Night() {
    static const SkyPtr sky = std::make_shared<Sky>(Sky{
        .zenith = Color::Hex(0x070b22),
        .horizon = Color::Bytes(26, 33, 61),
        .cloudColor = Color::Hex(0x2b3558),
        .cloudCover = 0.2f,
        .stars = 1,
        .sunDirection = {0.4f, 0.42f, 0.8f},
        .sunColor = {0.14f, 0.17f, 0.24f},
        .castsShadows = false,
        .ambientAbove = {0.39f, 0.43f, 0.6f},
        .ambientBelow = {0.36f, 0.35f, 0.46f},
        .night = 1,
    });
    return sky;
}

const SkyPtr& Stormy() {
    // The disc is 0 and shadows are off, yet `sunColor` stays at about 0.2 instead of black.
    static const SkyPtr sky = std::make_shared<Sky>(Sky{
        .zenith = Color::Hex(0x27324b),
        .horizon = Color::Bytes(62, 79, 111),
        .cloudColor = Color::Hex(0x56668a),
        .cloudCover = 1,
        .sunColor = {0.18f, 0.19f, 0.21f},
        .sunDisc = 0,
        .castsShadows = false,
        .ambientAbove = {0.55f, 0.6f, 0.71f},
        .ambientBelow = {0.4f, 0.43f, 0.51f},
        .night = 0.5f,
    });
    return sky;
}

const SkyPtr& Snowy() {
    static const SkyPtr sky = std::make_shared<Sky>(Sky{
        .zenith = Color::Hex(0x86aede),
        .horizon = Color::Hex(0xdfe9f5),
        .cloudCover = 0.75f,
        .sunColor = {0.38f, 0.34f, 0.25f},
        .sunDisc = 0.5f,
        .ambientAbove = {0.68f, 0.73f, 0.82f},
        .ambientBelow = {0.66f, 0.69f, 0.76f},
    });
    return sky;
}

const SkyPtr& Desert() {
    static const SkyPtr sky = std::make_shared<Sky>(Sky{
        .zenith = Color::Hex(0x4aa0e0),
        .horizon = Color::Hex(0xf6e3c0),
        .cloudColor = Color::Hex(0xfff6e6),
        .cloudCover = 0.15f,
        .sunColor = {0.48f, 0.41f, 0.29f},
        .ambientAbove = {0.68f, 0.67f, 0.73f},
        .ambientBelow = {0.76f, 0.67f, 0.58f},
    });
    return sky;
}

void Apply(const SkyPtr& sky, float fogStart, float fogEnd) {
    RenderSettings& settings = RenderSettings::Get();
    settings.sky = sky;
    // Fog in the horizon's colour lets distant things fade into the sky behind them. Assigning the
    // whole struct also returns the fields not named here to their defaults, among them
    // `lowestQualityEnd`. `sky` must not be null.
    settings.fog = {.on = true, .color = sky->horizon, .start = fogStart, .end = fogEnd};
}

void ApplyInTown(const SkyPtr& sky, float fogStart, float fogEnd, float lowestQualitySight) {
    // Must come first, since it resets the limit that is set below. For the same reason, a plain
    // `Apply` afterwards undoes the town's limit.
    Apply(sky, fogStart, fogEnd);
    RenderSettings::Get().fog.lowestQualityEnd = lowestQualitySight;
}

}  // namespace kerbside::skies
