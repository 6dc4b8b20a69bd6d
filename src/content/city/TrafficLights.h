#pragma once

#include "content/city/CityGrid.h"

// While a light is not green, a trigger on the traffic layer stands at its stop line. A stopped car sees it when it
// looks ahead, and so stays; the bus drives through it.

namespace kerbside {

struct LevelSite;

/// Lights, stop lines and zebra crossings on the four arms of a crossroads.
void AddTrafficLights(LevelSite& site, grid::Junction crossroads);
/// A zebra crossing with lights, and people who use it, in the middle of a street.
void AddTimedCrossing(LevelSite& site, const grid::Street& street);

}  // namespace kerbside
