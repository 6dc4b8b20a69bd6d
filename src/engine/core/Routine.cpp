/*
 * Links coroutine frames into one running routine. Awaiting a pause records it and returns control
 * to the scheduler; awaiting another routine makes that the innermost frame, the one resumed next,
 * until it finishes and hands control back to its outer frame.
 */
#include "engine/core/Routine.h"

#include "engine/core/Scheduler.h"

namespace kerbside {

Pause Wait(Seconds scaledTime) {
    return {Pause::Kind::Scaled, scaledTime.count()};
}

Pause WaitReal(Seconds realTime) {
    return {Pause::Kind::Real, realTime.count()};
}

Pause NextFrame() {
    return {Pause::Kind::Frame};
}

Pause EndOfFrame() {
    return {Pause::Kind::EndOfFrame};
}

Pause WaitUntil(std::function<bool()> condition) {
    return {Pause::Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->hasEnded;
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->hasEnded = true;
}

Routine::Paused Routine::promise_type::await_transform(Pause pause) {
    // A stopped routine does not ask its condition again; it suspends here and is not resumed.
    if (pause.kind == Pause::Kind::Condition && !running->hasEnded && pause.condition()) return {true};
    running->Await(std::move(pause));
    return {false};
}

std::coroutine_handle<> Routine::Nested::await_suspend(Frame outer) const noexcept {
    RunningRoutine* running = outer.promise().running;
    // The no-op coroutine returns control to whoever resumed the routine.
    if (running->hasEnded) return std::noop_coroutine();
    inner.promise().running = running;
    inner.promise().outer = outer;
    running->innermost = inner;
    return inner;
}

void Routine::Nested::await_resume() const {
    // An exception from the inner routine surfaces at the outer one's co_await, where it can be
    // caught.
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

std::coroutine_handle<> Routine::Finished::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    // The outermost frame stays suspended at its end, so that Scheduler::Resume can still read
    // done and error.
    if (!promise.outer || promise.running->hasEnded) return std::noop_coroutine();
    promise.running->innermost = promise.outer;
    return promise.outer;
}

}  // namespace kerbside
