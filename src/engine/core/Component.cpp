/*
 * Passes a component's requests on to the world, which switches and destroys it, and to the
 * scheduler, which keeps its routines and timed calls.
 */
#include "engine/core/Component.h"

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace kerbside {

void Component::SetEnabled(bool on) {
    if (switchedOn == on) return;
    switchedOn = on;
    if (attachedTo) World::Get().Switch(*this);
}

void Component::Destroy() {
    World::Get().doomedComponents.emplace_back(*this);
}

void Component::DestroyNow() {
    World::Get().DestroyNow(*this);
}

RoutineHandle Component::Run(Routine routine) {
    if (!Owner().IsActiveInTree()) {
        Log::Error("a routine cannot run on {}, which is switched off", Owner().Path());
        return {};
    }
    // Set before the routine starts, since its first stretch runs at once and may itself call
    // `StopRoutines`.
    hasRunRoutines = true;
    return Scheduler::Get().Run(*this, std::move(routine));
}

void Component::StopRoutines() {
    // Clearing the flag as it is read spares the scheduler a search when nothing has run since the
    // last stop.
    if (std::exchange(hasRunRoutines, false)) Scheduler::Get().StopRoutinesOf(*this);
}

void Component::ScheduleCall(Call call, Seconds delay, Seconds interval) {
    Scheduler::Get().Schedule(*this, call, delay, interval);
}

void Component::CancelCall(Call call) {
    Scheduler::Get().Cancel(*this, call);
}

}  // namespace kerbside
