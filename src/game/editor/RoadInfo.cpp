/*
 * Raises a road surface by 0.015 for each lower-numbered piece whose road trigger it enters.
 */
#include "game/editor/RoadInfo.h"

#include "engine/physics/Collider.h"
#include "game/editor/Road.h"

namespace kerbside {

void RoadInfo::OnTriggerEnter(Collider& other) {
    constexpr float lift = 0.015f;
    if (!other.HasTag(Road::roadTag)) return;
    const int beneath = other.Owner().GetInParents<Road>()->identifier;
    // When pieces 5 and 3 meet, only 5 rises; a repeated contact with 3 makes the insertion report
    // false and changes nothing.
    if (beneath >= Owner().GetInParents<Road>()->identifier || !crossed.insert(beneath).second) return;
    Owner().SetLocalPosition(Owner().LocalPosition() + axis::up * lift);
}

}  // namespace kerbside
