/*
 * Runs routines and delayed calls from the frame loop. RunDue makes the due calls, then resumes
 * routines whose wait is over; RunEndOfFrame resumes those waiting for the frame's end. Stopping
 * and cancelling only mark entries, and DropEnded removes them later, so the lists do not shrink
 * while a pass goes through them by index.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/FrameTime.h"

namespace kerbside {
namespace {

/// A wait of a whole number of frames must not slip by one through rounding.
constexpr double timeTolerance = 1e-5;

// With a due time of 1.0, a clock at 0.999995 already counts.
bool HasCome(double dueTime, double now) {
    return now + timeTolerance >= dueTime;
}

bool IsDue(RunningRoutine& routine) {
    const FrameTime& time = FrameTime::Get();
    // A pause made in this frame lasts at least until the next, even a wait of zero seconds.
    // RunEndOfFrame does not pass through here, so its waits can end in the same frame.
    if (routine.pausedInFrame == time.frameCount) return false;
    switch (routine.pause.kind) {
        case Pause::Kind::Scaled: return HasCome(routine.dueTime, time.now);
        case Pause::Kind::Real: return HasCome(routine.dueTime, time.realNow);
        case Pause::Kind::Frame: return true;
        case Pause::Kind::Condition: return routine.pause.condition();
        case Pause::Kind::EndOfFrame: return false;
    }
    return false;
}

}  // namespace

void RunningRoutine::Await(Pause newPause) {
    const FrameTime& time = FrameTime::Get();
    pause = std::move(newPause);
    // The due time must use the clock that IsDue later compares it with.
    dueTime = (pause.kind == Pause::Kind::Real ? time.realNow : time.now) + pause.seconds;
    pausedInFrame = time.frameCount;
}

RoutineHandle Scheduler::Run(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>();
    running->owner = owner;
    // The frame handle stays valid when the Routine moves into outermost, which then owns the
    // frame.
    running->innermost = routine.frame;
    running->innermost.promise().running = running.get();
    running->outermost.emplace(std::move(routine));
    // Listed before its first resume, so that StopRoutinesOf finds it even from inside the
    // routine. It then runs up to its first wait before Run returns.
    routines.push_back(running);
    Guarded([&] { Resume(*running); });
    return RoutineHandle(running);
}

void Scheduler::Resume(RunningRoutine& routine) {
    // Keeps DropEnded from destroying a frame that is still on the call stack.
    routine.isExecuting = true;
    routine.innermost.resume();
    routine.isExecuting = false;

    const Routine::Frame outermost = routine.outermost->frame;
    if (!outermost.done()) return;
    routine.hasEnded = true;
    // The promise caught the error inside the coroutine; here it passes on to the caller.
    if (outermost.promise().error) std::rethrow_exception(outermost.promise().error);
}

void Scheduler::StopRoutinesOf(Component& owner) {
    for (const auto& routine : routines) routine->hasEnded |= routine->owner == Ref(owner);
}

void Scheduler::ResumeAll(bool (*isReady)(RunningRoutine&)) {
    // By index, and only as far as the list goes now: resuming one routine may start others.
    for (std::size_t index = 0, count = routines.size(); index < count; ++index) {
        RunningRoutine& routine = *routines[index];
        if (routine.hasEnded || !routine.owner) continue;
        try {
            if (isReady(routine)) Resume(routine);
        } catch (const std::exception& error) {
            // An error, also one from a wait's condition, ends this routine alone, and the pass
            // goes on.
            routine.hasEnded = true;
            Log::Write(Log::Level::Error, error.what());
        }
    }
}

void Scheduler::RunDue() {
    MakeDueCalls();
    ResumeAll(IsDue);
}

void Scheduler::RunEndOfFrame() {
    ResumeAll([](RunningRoutine& routine) { return routine.pause.kind == Pause::Kind::EndOfFrame; });
}

void Scheduler::DropEnded() {
    // Ended routines are freed only once the list is whole again, because their locals' destructors may start others.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    std::erase_if(routines, [&](const auto& routine) {
        const bool isOver = (routine->hasEnded || !routine->owner) && !routine->isExecuting;
        if (isOver) ended.push_back(routine);
        return isOver;
    });
    std::erase_if(calls, [](const ScheduledCall& scheduled) { return !scheduled.owner; });
}

void Scheduler::Schedule(Component& owner, Component::Call call, Seconds delay, Seconds interval) {
    calls.push_back({owner, call, FrameTime::Get().now + delay.count(), interval.count()});
}

void Scheduler::Cancel(Component& owner, Component::Call call) {
    for (ScheduledCall& scheduled : calls) {
        // A null call cancels everything the owner has scheduled.
        if (scheduled.owner == Ref(owner) && (!call || scheduled.call == call)) scheduled.owner = nullptr;
    }
}

void Scheduler::MakeDueCalls() {
    const double now = FrameTime::Get().now;
    for (std::size_t index = 0, count = calls.size(); index < count; ++index) {
        // A copy, because the call may schedule others and so reallocate the list.
        const ScheduledCall due = calls[index];
        if (!due.owner || !HasCome(due.dueTime, now)) continue;
        if (due.interval > 0) {
            // Counting from the due time avoids drift. With an interval of 0.1, due at 1.0 and now
            // 1.25, it runs once, and 1.1 and 1.2 are caught up in the next frames.
            calls[index].dueTime += due.interval;
        } else {
            // The entry is updated before the call, so the method can cancel or schedule itself
            // again.
            calls[index].owner = nullptr;
        }
        Guarded([&] { (*due.owner.*due.call)(); });
    }
}

}  // namespace kerbside
