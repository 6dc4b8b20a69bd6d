#pragma once

#include <concepts>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace kerbside {

class Collider;
class Component;
struct Collision;

/// A member of `Owner` may be called on a `Self`: the same component class, or one derived from it.
template <class Self, class Owner>
concept MemberOf = std::derived_from<Owner, Component> && std::derived_from<Self, Owner>;

/// A behaviour attached to an object, which owns it. Override the callbacks that you need, privately.
/// What a callback throws is written to the error log, and the frame goes on.
class Component : public Entity {
public:
    /// The order of the engine's own components, which are therefore ready before any of the game's.
    static constexpr int engineOrder = -1000;

    /// Not available inside the constructor.
    Object& Owner() const { return *attachedTo; }
    bool HasTag(std::string_view tag) const { return Owner().HasTag(tag); }

    /// The component's own switch.
    bool IsEnabled() const { return switchedOn; }
    void SetEnabled(bool on);
    /// Between `OnEnable` and `OnDisable`: enabled, on an object that is active in the tree.
    bool IsLive() const { return live; }
    /// Removes the component, not its object, at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs a routine up to its first wait. It lasts until it ends or is stopped, or until the object is switched off
    /// or destroyed; disabling the component does not stop it. The object must be active.
    RoutineHandle Run(Routine routine);
    void StopRoutines();

    /// Calls a member of that component after some scaled time, even if its object has been switched off by then. The
    /// component is named along with the member, so that the compiler can tell that the member is one of its own.
    template <class Self, class Owner>
    requires MemberOf<Self, Owner>
    static void Schedule(Self& component, void (Owner::*member)(), Seconds delay) {
        component.Component::ScheduleCall(static_cast<Call>(member), delay, 0s);
    }
    template <class Self, class Owner>
    requires MemberOf<Self, Owner>
    static void ScheduleRepeating(Self& component, void (Owner::*member)(), Seconds firstDelay, Seconds interval) {
        component.Component::ScheduleCall(static_cast<Call>(member), firstDelay, interval);
    }
    template <class Self, class Owner>
    requires MemberOf<Self, Owner>
    static void CancelScheduled(Self& component, void (Owner::*member)()) {
        component.Component::CancelCall(static_cast<Call>(member));
    }
    /// Cancels all of this component's scheduled calls.
    void CancelScheduled() { CancelCall(nullptr); }

private:
    friend class ContactDispatcher;
    friend class Object;
    friend class Scheduler;
    friend class World;

    using Call = void (Component::*)();

    /// Lower numbers get each callback first; ties go by tree order.
    virtual int Order() const { return 0; }

    /// Once, when the object is first active in the tree, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}

    // The defaults take the component off that phase's list, so that a frame costs nothing for those that ignore it.
    virtual void OnPhysicsStep() { wantsPhysicsStep = false; }
    virtual void OnUpdate() { wantsUpdate = false; }
    virtual void OnLateUpdate() { wantsLateUpdate = false; }

    // Contacts reach the components of the collider's object and of its body's object, disabled ones included.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // The application's own life. These reach every live component.
    virtual void OnSuspend(bool /*suspended*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    void ScheduleCall(Call call, Seconds delay, Seconds interval);
    void CancelCall(Call call);

    Object* attachedTo = nullptr;
    bool switchedOn = true;
    bool heldByBuild = false;
    bool wasCreated = false;
    bool wasStarted = false;
    bool live = false;
    bool beingDestroyed = false;
    bool hasRunRoutines = false;
    bool wantsPhysicsStep = true;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

}  // namespace kerbside
