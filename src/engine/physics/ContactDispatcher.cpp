/*
 * Compares the contacts of this step with those already told, and calls the enter, stay or exit
 * callbacks of the components on both sides. Endings go first, from the previous list, then the
 * current contacts in key order. For each side, the listeners on the collider's object and on its
 * body's object are gathered, and a solid contact is described from that side's point of view.
 * Callbacks may destroy objects, so references are tested again before each call.
 */
#include "engine/physics/ContactDispatcher.h"

#include <algorithm>

namespace kerbside {

namespace {

bool Includes(const std::vector<Contact>& contacts, const Contact& wanted) {
    // Needs contacts sorted by key. The ongoing list stays sorted because it is filled in the
    // order of the incoming one.
    return std::ranges::binary_search(contacts, wanted.key, {}, &Contact::key);
}

bool AreBothLive(const Contact& contact) {
    return std::ranges::all_of(contact.colliders, [](const Ref<Collider>& side) { return side && side->IsLive(); });
}

}  // namespace

struct ContactDispatcher::Phase {
    void (Component::*onTrigger)(Collider&);
    void (Component::*onCollision)(const Collision&);
};

const ContactDispatcher::Phase ContactDispatcher::enter{&Component::OnTriggerEnter, &Component::OnCollisionEnter};
const ContactDispatcher::Phase ContactDispatcher::stay{&Component::OnTriggerStay, &Component::OnCollisionStay};
const ContactDispatcher::Phase ContactDispatcher::exit{&Component::OnTriggerExit, &Component::OnCollisionExit};

void ContactDispatcher::Dispatch(const std::vector<Contact>& contacts) {
    previous.swap(ongoing);
    ongoing.clear();

    for (Contact& contact : previous) {
        if (Includes(contacts, contact)) continue;
        // An ended contact still holds the points of its last step, and exit is to report none.
        contact.pointCount = 0;
        TellBoth(contact, exit);
    }
    for (const Contact& contact : contacts) {
        const bool hasBegun = Includes(previous, contact);
        // An earlier callback may have switched one of the two off.
        const bool isLive = AreBothLive(contact);
        // A contact that was told but has just been switched off stays listed, so that its exit
        // follows once it is missing from the contacts. One that was never told is left out, or it
        // would get an exit without an enter.
        if (hasBegun || isLive) ongoing.push_back(contact);
        if (isLive) TellBoth(contact, hasBegun ? stay : enter);
    }
}

void ContactDispatcher::TellBoth(const Contact& contact, const Phase& phase) {
    Tell(contact, 0, phase);
    Tell(contact, 1, phase);
}

void ContactDispatcher::Tell(const Contact& contact, int side, const Phase& phase) {
    const Ref<Collider>& other = contact.colliders[1 - side];
    // Works on a list of references, since a callback may add or remove components while the loop
    // runs.
    ListListeners(contact, side);
    if (!contact.key.isTrigger) DescribeCollision(contact, side);

    for (const Ref<Component>& listener : listeners) {
        // An earlier listener may have destroyed the other collider, and then there is nothing
        // left to pass on.
        if (!other) return;
        if (!listener) continue;
        Component& component = *listener;
        if (!component.wasCreated || !component.Owner().IsActiveInTree()) continue;
        Guarded([&] {
            contact.key.isTrigger ? (component.*phase.onTrigger)(*other) : (component.*phase.onCollision)(collision);
        });
    }
}

void ContactDispatcher::ListListeners(const Contact& contact, int side) {
    listeners.clear();
    const Object* own = contact.colliders[side] ? &contact.colliders[side]->Owner() : nullptr;
    const Object* body = contact.bodies[side] ? &contact.bodies[side]->Owner() : nullptr;
    // When collider and body share an object, it is listed once, so its components are not told
    // twice.
    for (const Object* object : {own, body == own ? nullptr : body}) {
        if (!object) continue;
        for (const auto& component : object->Components()) listeners.emplace_back(component.get());
    }
}

void ContactDispatcher::DescribeCollision(const Contact& contact, int side) {
    // Points and velocity are stored as the first collider is told them. A normal of (0, 1, 0) for
    // side 0 becomes (0, -1, 0) for side 1.
    const float sense = side == 0 ? 1 : -1;
    collision.collider = contact.colliders[1 - side];
    collision.body = contact.bodies[1 - side];
    collision.relativeVelocity = contact.relativeVelocity * sense;
    collision.contacts.assign(contact.points.begin(), contact.points.begin() + contact.pointCount);
    for (ContactPoint& point : collision.contacts) point.normal *= sense;
}

}  // namespace kerbside
