/*
 * Runs the game a frame at a time: input and posted actions first, then the simulation, then
 * sound, drawing and destruction. The background and cover flags combine into one suspended state,
 * which skips the simulation while input, posted actions, the frame's events and destruction go
 * on. The flag is read anew at each stage, so a posted action that suspends the game already stops
 * the simulation of its own frame. Only `Post` takes a lock, for the queue it shares with the
 * frame loop.
 */
#include "engine/Engine.h"

#include <mutex>

#include "engine/audio/Audio.h"
#include "engine/core/Catalog.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Interface.h"

namespace kerbside {

// Members are built from top to bottom and destroyed in reverse, so the world goes first, while
// the systems declared above it still exist.
struct Engine::Systems {
    explicit Systems(std::unique_ptr<Clock> clock) : time(std::move(clock)) {}

    FrameTime time;
    Screen screen;
    Input input;
    Interface interface;
    Catalog catalog;
    Scenes scenes;
    RenderSettings renderSettings;
    Audio audio;
    PhysicsWorld physics;
    Scheduler scheduler;
    World world;

    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;

    bool isInBackground = false;
    bool isCovered = false;
    bool isSuspended = false;
    bool isFocused = true;
    bool isQuitRequested = false;
    bool isShutDown = false;

    // Takes the whole queue under the lock but runs it unlocked, so an action may itself call
    // `Post` without a deadlock. What it posts waits for the next frame.
    void RunPosted() {
        std::unique_lock lock(postedMutex);
        const auto actions = std::exchange(posted, {});
        lock.unlock();
        for (const auto& action : actions) Guarded(action);
    }

    void Simulate() {
        world.RunStarts();
        // A frame may hold no physics step or several. Interpolation comes after the last one, so
        // the updates see poses that fit the frame rather than the step.
        while (time.TakePhysicsStep()) {
            physics.BeginStep();
            world.RunPhysicsSteps();
            physics.Step();
        }
        physics.Interpolate(time.StepFraction());
        world.RunUpdates();
        scheduler.RunDue();
        world.RunLateUpdates();
    }
};

Engine::Engine(std::unique_ptr<Clock> clock, std::uint64_t seed)
    : systems(std::make_unique<Systems>(std::move(clock))) {
    Random::Shared() = Random(seed);
    systems->scenes.building.Connect([] { RenderSettings::Get().ResetForScene(); });
}

Engine::~Engine() {
    Shutdown();
}

void Engine::RunFrame() {
    Systems& run = *systems;
    run.time.BeginFrame(run.isSuspended);
    if (!run.isSuspended) run.scenes.AdvanceLoads();
    run.input.BeginFrame();
    run.interface.DispatchTouches();
    run.RunPosted();
    frameBegan.Raise();

    if (!run.isSuspended) run.Simulate();
    run.audio.Update(run.time.realDelta, run.isSuspended);
    drawing.Raise();

    if (!run.isSuspended) run.scheduler.RunEndOfFrame();
    // Outside the suspension check, so that objects doomed during a suspension don't linger until
    // it ends.
    run.world.DestroyDoomed();
    frameEnded.Raise();
}

void Engine::Post(std::function<void()> action) {
    const std::scoped_lock lock(systems->postedMutex);
    systems->posted.push_back(std::move(action));
}

void Engine::SetSuspended(bool suspended) {
    systems->isInBackground = suspended;
    UpdateSuspension();
}

void Engine::SetCovered(bool covered) {
    systems->isCovered = covered;
    UpdateSuspension();
}

void Engine::UpdateSuspension() {
    // Either cause is enough: if an ad covers the screen and the player then leaves, closing the
    // ad alone doesn't resume the game.
    const bool suspended = systems->isInBackground || systems->isCovered;
    if (systems->isSuspended == suspended) return;
    // `SetFocused` does nothing while suspended, so the focus has to go before the flag is set,
    // and come back after it is cleared.
    if (suspended) SetFocused(false);
    systems->isSuspended = suspended;
    systems->world.TellSuspended(suspended);
    if (!suspended) SetFocused(true);
}

void Engine::SetFocused(bool focused) {
    if (systems->isFocused == focused || systems->isSuspended) return;
    systems->isFocused = focused;
    if (!focused) systems->input.ReleaseAll();
    systems->world.TellFocused(focused);
}

bool Engine::IsSuspended() const {
    return systems->isSuspended;
}

bool Engine::IsInBackground() const {
    return systems->isInBackground;
}

void Engine::RequestQuit() {
    systems->isQuitRequested = true;
}

bool Engine::IsQuitRequested() const {
    return systems->isQuitRequested;
}

void Engine::Shutdown() {
    // The flag is set before anything else, so a second call, from a quit handler or from the
    // destructor, returns at once.
    if (std::exchange(systems->isShutDown, true)) return;
    systems->world.TellQuit();
    systems->world.ClearAll();
    frameEnded.Raise();
}

}  // namespace kerbside
