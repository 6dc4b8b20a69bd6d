#pragma once

#include "engine/core/Object.h"

namespace kerbside {

class TrafficMove;

// Each makes an object into a vehicle whose kind and colour follow from `number`, and returns its driver, who still
// needs a target.

TrafficMove& BuildTrafficCar(Object& car, int number, bool night);
TrafficMove& BuildFerry(Object& ferry, int number);

}  // namespace kerbside
