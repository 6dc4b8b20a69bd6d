#pragma once

#include "content/levels/LevelRecord.h"

namespace kerbside {

struct LevelSite;

/// Fills `level`, which stands at the world's origin, with all that the record describes: roads, scenery, stops,
/// obstacles, arrows, the start, the finish and the `Route`.
void BuildStreetLevel(Object& level, const LevelRecord& record);

/// Puts on a stretch of street what belongs there: its feature, parked cars, or the signs and cones of a bend.
void DressStretch(LevelSite& site, const Course::Stretch& stretch);

}  // namespace kerbside
