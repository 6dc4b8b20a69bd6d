/*
 * Switches off the animator found p steps up the tree, then pushes the other body.
 */
#include "game/scenery/CollisionStop.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collision.h"

namespace kerbside {

void CollisionStop::OnCollisionEnter(const Collision& collision) {
    Ref<Object> animated = Owner();
    for (int step = 0; step < static_cast<int>(p); ++step) animated = animated->Parent();
    animated->Get<Animator>()->SetEnabled(false);
    // The animation has stopped by now, even when there is no body to push.
    if (!collision.body || collision.contacts.empty()) return;
    collision.body->AddForce(Normalized(Owner().Position() - collision.contacts.front().point) * force);
}

}  // namespace kerbside
