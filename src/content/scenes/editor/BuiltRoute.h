#pragma once

#include "engine/core/Object.h"

namespace kerbside {

/// Gives an object the `Route` over the generator's finished road. Where that road runs through its own parking bay on
/// the way, the bay stays away until the bus has driven far enough to be past it.
void BuildRouteOfBuiltRoad(Object& object);

}  // namespace kerbside
