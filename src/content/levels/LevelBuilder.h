#pragma once

#include "content/levels/LevelRecord.h"

namespace kerbside {

/// Fills `level`, which stands at the world's origin, with all that the record describes: roads, scenery, stops,
/// obstacles, arrows, the start, the finish and the `Route`.
void BuildStreetLevel(Object& level, const LevelRecord& record);

}  // namespace kerbside
