/*
 * Switches a car's driver on within `range` of the bus and off from there outwards, on frames
 * whose number is a multiple of `interval`, which must not be zero.
 */
#include "game/traffic/ProximityCheck.h"

#include "game/level/GlobalManager.h"
#include "game/traffic/TrafficMove.h"

namespace kerbside {

void ProximityCheck::OnStart() {
    target = GlobalManager::Instance()->Player();
    trafficScript = Owner().Get<TrafficMove>();
}

void ProximityCheck::OnUpdate() {
    if (Time::FrameCount() % interval != 0 || !target) return;
    trafficScript->SetEnabled(glm::distance(Owner().Position(), target->Position()) < range);
}

}  // namespace kerbside
