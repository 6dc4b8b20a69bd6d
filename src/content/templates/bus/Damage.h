#pragma once

#include "engine/core/Object.h"

namespace kerbside {

/// Gives a finished bus its `VehicleHealth`, disabled.
void AddDamageModel(Object& bus);

/// Divides the bodywork's large panels into small triangles, in meshes of the bus's own, so that dents can show
/// anywhere. Only a bus that can be damaged needs it, and only once.
void ReadyForDents(Object& bus);

}  // namespace kerbside
