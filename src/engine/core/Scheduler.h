#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Current.h"

namespace kerbside {

/// A started routine and what it is waiting for.
struct RunningRoutine {
    Ref<Component> owner;
    std::optional<Routine> outermost;
    /// Where to resume: the routine itself, or one that it is awaiting.
    Routine::Frame innermost;
    Pause pause;
    double dueTime = 0;
    std::int64_t pausedInFrame = 0;
    bool hasEnded = false;
    bool isExecuting = false;

    void Await(Pause newPause);
};

/// Resumes routines and makes scheduled calls when their time has come. The engine owns it; components use it.
class Scheduler : public Current<Scheduler> {
public:
    RoutineHandle Run(Component& owner, Routine routine);
    void StopRoutinesOf(Component& owner);

    void Schedule(Component& owner, Component::Call call, Seconds delay, Seconds interval);
    /// A null `call` cancels all of the owner's.
    void Cancel(Component& owner, Component::Call call);

    // The phases of a frame.
    void RunDue();
    void RunEndOfFrame();
    void DropEnded();

private:
    struct ScheduledCall {
        Ref<Component> owner;
        Component::Call call;
        double dueTime;
        double interval;
    };

    void MakeDueCalls();
    void ResumeAll(bool (*isReady)(RunningRoutine&));
    static void Resume(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<ScheduledCall> calls;
};

}  // namespace kerbside
