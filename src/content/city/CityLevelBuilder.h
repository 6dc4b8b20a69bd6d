#pragma once

#include "content/city/CityLevelRecord.h"
#include "content/city/CityPlan.h"

namespace kerbside {

/// Fills `level`, which stands at the world's origin, with the city, its traffic and its people, and with the record's
/// way through it: stops, arrows, the start, the finish and the `Route`.
void BuildCityLevel(Object& level, const CityPlan& plan, const CityLevelRecord& record);

}  // namespace kerbside
