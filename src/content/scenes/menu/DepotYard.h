#pragma once

#include "engine/core/Object.h"

namespace kerbside {

/// The menu's scenery: a turntable at the origin, in the yard of a bus depot with the town around it.
/// Nothing tall stands within 18 m of the turntable, where the camera circles.
Object& BuildDepotYard();

}  // namespace kerbside
