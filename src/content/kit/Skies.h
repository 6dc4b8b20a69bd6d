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

}  // namespace kerbside::skies
