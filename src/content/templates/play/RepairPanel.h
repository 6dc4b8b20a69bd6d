#pragma once

namespace kerbside {

struct PlayRig;

/// Adds the health read-out, the repair button and the repair dialog to the interface of a scene in which the bus can
/// be damaged.
void AddRepairPanel(const PlayRig& rig);

/// Gives a scene in which the bus can be damaged, an offroad one or the tutorial, its repair panel; and, while the
/// damage model is in play, readies the bus's bodywork for dents as the levels come on, once the level controller has
/// taken the bus.
void AddDamageAndRepair(const PlayRig& rig);

}  // namespace kerbside
