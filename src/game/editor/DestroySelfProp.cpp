/*
 * Destroys its own object when it meets a road, or a prop with precedence, from another piece.
 */
#include "game/editor/DestroySelfProp.h"

#include "engine/physics/Collider.h"
#include "game/editor/Road.h"

namespace kerbside {

void DestroySelfProp::OnTriggerEnter(Collider& other) {
    if (YieldsTo(other)) Owner().Destroy();
}

bool DestroySelfProp::YieldsTo(const Collider& other) const {
    const Ref<Road> own = Owner().GetInParents<Road>();
    const Ref<Road> theirs = other.Owner().GetInParents<Road>();
    if (!theirs || theirs == own) return false;
    if (other.HasTag(Road::roadTag)) return true;
    // Where props of pieces 2 and 5 meet, that of 5 goes and that of 2 stays, so the two don't
    // remove each other.
    return yieldsToProps && other.HasTag(Road::propTag) && (!own || theirs->identifier < own->identifier);
}

}  // namespace kerbside
