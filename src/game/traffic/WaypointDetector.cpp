/*
 * Advances the `index` it shares with the driver when the vehicle enters the expected mark,
 * recognised by its place among its siblings. Past the last mark the count wraps: with 4 marks, 3
 * becomes 4 and then 0.
 */
#include "game/traffic/WaypointDetector.h"

#include "engine/physics/Collider.h"
#include "game/traffic/TrafficMove.h"

namespace kerbside {

void WaypointDetector::OnStart() {
    traffic->index = target->SiblingIndex();
    traffic = Owner().GetInParents<TrafficMove>();
}

void WaypointDetector::OnTriggerEnter(Collider& other) {
    const Object& mark = other.Owner();
    if (!mark.HasTag(markTag) || mark.SiblingIndex() != target->SiblingIndex()) return;
    if (++traffic->index >= mark.Parent()->ChildCount()) traffic->index = 0;
    target = traffic->waypointManager->wayPoints.at(traffic->index);
}

}  // namespace kerbside
