#pragma once

#include "engine/core/Object.h"

/// Templates that fill the air around their object, which rides a few metres above the camera. They make no sound.
namespace kerbside::weather {

void Rain(Object& object);
void Snow(Object& object);
void SnowStorm(Object& object);
void SandStorm(Object& object);
/// Driving rain and flashes of lightning.
void ThunderStorm(Object& object);

}  // namespace kerbside::weather
