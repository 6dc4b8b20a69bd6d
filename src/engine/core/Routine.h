#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Time.h"

namespace kerbside {

struct RunningRoutine;

/// Something that a routine can `co_await`. Made by the functions below.
struct Pause {
    enum class Kind { Scaled, Real, Frame, EndOfFrame, Condition };
    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

Pause Wait(Seconds scaledTime);
Pause WaitReal(Seconds realTime);
Pause NextFrame();
Pause EndOfFrame();
/// Goes straight on when the condition already holds; otherwise asks once a frame.
/// Capture only `this` and references: GCC 12 miscopies other captures inside a `co_await` expression.
Pause WaitUntil(std::function<bool()> condition);

/// Names a routine that was started with `Component::Run`.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    /// Does nothing to a routine that has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// The return type of a coroutine that waits in the frame loop. Nothing runs until it is handed to `Component::Run`
/// or awaited by another routine. Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Paused {
        bool isOver;
        bool await_ready() const noexcept { return isOver; }
        void await_suspend(Frame) const noexcept {}
        void await_resume() const noexcept {}
    };
    struct Nested {
        Frame inner;
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame outer) const noexcept;
        void await_resume() const;
    };
    struct Finished {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        Frame outer;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Finished final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        Paused await_transform(Pause pause);
        Nested await_transform(Routine&& inner) const { return {inner.frame}; }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

}  // namespace kerbside
