#pragma once

#include "engine/render/Sky.h"

/// The game's skies, each shared by the scenes that use it.
namespace kerbside::skies {

const SkyPtr& Day();
const SkyPtr& Sunset();
const SkyPtr& Night();
const SkyPtr& Stormy();
const SkyPtr& Snowy();
const SkyPtr& Desert();

/// Puts the active scene under a sky, with fog of its horizon's colour between two distances in metres.
void Apply(const SkyPtr& sky, float fogStart = 60, float fogEnd = 240);
inline constexpr float lowestQualityTownSight = 130;

/// The same in a town, which the lowest quality sees only to `lowestQualitySight`. Blocks of buildings hide most of
/// what lies beyond, yet a low-end device would pay for drawing every one of them.
void ApplyInTown(const SkyPtr& sky, float fogStart = 60, float fogEnd = 240,
                 float lowestQualitySight = lowestQualityTownSight);

}  // namespace kerbside::skies
