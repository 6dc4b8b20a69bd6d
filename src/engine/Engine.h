#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Current.h"
#include "engine/core/Event.h"

namespace kerbside {

class Clock;

/// Owns the world and every engine system, and runs them a frame at a time. The application or a test owns it.
class Engine : public Current<Engine> {
public:
    /// Raised after input and before the starts: the fixed point at which services deliver their callbacks.
    Event<> frameBegan;
    /// Raised after the late updates, when the frame is ready to be drawn.
    Event<> drawing;
    /// Raised last in a frame, after destruction.
    Event<> frameEnded;

    Engine(std::unique_ptr<Clock> clock, std::uint64_t seed);
    ~Engine();

    void RunFrame();

    /// Runs an action at the start of the next frame. Any thread may call it.
    void Post(std::function<void()> action);

    /// Tell the components, unless nothing changes. Suspending takes the focus first, and resuming gives it back last.
    /// While suspended no component runs and scaled time stands still; only input, `frameBegan` and drawing go on.
    void SetSuspended(bool suspended);
    void SetFocused(bool focused);
    /// Something of the phone's, such as an ad, fills the screen. That suspends the game too, wherever the player is.
    void SetCovered(bool covered);
    bool IsSuspended() const;
    /// The player has left the application: suspended by more than a cover.
    bool IsInBackground() const;

    /// Asks whoever runs the frames to stop.
    void RequestQuit();
    bool IsQuitRequested() const;
    /// Calls `OnQuit`, destroys every object and raises `frameEnded` one last time. The destructor does it if need be.
    void Shutdown();

private:
    struct Systems;

    void UpdateSuspension();

    std::unique_ptr<Systems> systems;
};

}  // namespace kerbside
