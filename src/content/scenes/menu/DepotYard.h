#pragma once

#include "engine/core/Object.h"

namespace kerbside {

/// The menu's scenery: a turntable at the origin, in the yard of a bus depot with the town around it.
/// Nothing tall stands within 18 m of the turntable, where the camera circles. What a weak phone is spared is left to
/// the tier: the coaches in the shed, for which it sees shut doors, and the flag's waving.
Object& BuildDepotYard();

}  // namespace kerbside
