#pragma once

#include "engine/core/Object.h"

namespace kerbside {

struct CityPlan;

/// Adds the group that holds the city's cars, the ferries off its shore and the loops that they follow. It is switched
/// off.
Object& AddTraffic(Object& level, const CityPlan& plan, bool night);

}  // namespace kerbside
