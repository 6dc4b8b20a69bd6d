#pragma once

namespace kerbside {

struct PlayRig;

/// Adds the health read-out, the repair button and the repair dialog to an offroad scene's interface.
void AddRepairPanel(const PlayRig& rig);

}  // namespace kerbside
