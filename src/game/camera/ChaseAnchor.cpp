/*
 * Each frame this puts its object at one of two local positions, falling back to the driving one
 * while no rig exists.
 */
#include "game/camera/ChaseAnchor.h"

#include "game/camera/Orbit.h"

namespace kerbside {

void ChaseAnchor::OnLateUpdate() {
    Owner().SetLocalPosition(Orbit::instance && Orbit::instance->pickingPassengers ? atStop : whileDriving);
}

}  // namespace kerbside
