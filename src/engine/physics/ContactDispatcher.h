#pragma once

#include <vector>

#include "engine/physics/Contact.h"

namespace kerbside {

/// Tells components about contacts: first those that have ended, then those that begin or go on. A contact also ends
/// when one of its colliders is switched off, but silently when one is destroyed. The `PhysicsWorld` owns it.
class ContactDispatcher {
public:
    /// `contacts` are in the order of their keys. The callbacks may do anything to any object.
    void Dispatch(const std::vector<Contact>& contacts);

private:
    struct Phase;
    static const Phase enter;
    static const Phase stay;
    static const Phase exit;

    void TellBoth(const Contact& contact, const Phase& phase);
    void Tell(const Contact& contact, int side, const Phase& phase);
    void ListListeners(const Contact& contact, int side);
    void DescribeCollision(const Contact& contact, int side);

    /// The contacts whose beginning has been told.
    std::vector<Contact> ongoing;
    // Kept between calls only for their storage.
    std::vector<Contact> previous;
    std::vector<Ref<Component>> listeners;
    Collision collision;
};

}  // namespace kerbside
