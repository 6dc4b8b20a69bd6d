#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Place.h"
#include "game/menu/Modes.h"

namespace kerbside {

/// A picture of a bus on a little island of the world that a mode is played in, fitted into its place.
void AddDiorama(Object& parent, const Place& place, Modes mode);

}  // namespace kerbside
