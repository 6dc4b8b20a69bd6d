#pragma once

#include "engine/core/Math.h"

namespace kerbside {

struct LevelSite;

/// Fills a whole block with lawns, paths and trees around a boating lake.
void BuildCityPark(LevelSite& site, const Pose& middle);

}  // namespace kerbside
