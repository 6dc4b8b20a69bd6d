/*
 * Drives components through creation, enabling, starting, frame callbacks and destruction. Newly
 * admitted components pass through `Refresh`, at once or when the outermost `Build` ends, and
 * `Switch` then marks what `RunStarts` and `RunPhase` must pick up. Destruction runs the last
 * callbacks in `Dispose`, then parks the memory in `remains` until `DestroyDoomed` frees it.
 * Callbacks may add, disable or destroy components at nearly every step, so the code works on
 * snapshots of `Ref`s, tests them again before use, and sets its flags before it calls out.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Scheduler.h"

namespace kerbside {

World::~World() = default;

// Holds back the callbacks of components added inside `build` until the whole tree stands. Builds
// may nest; only the end of the outermost one wakes anything.
void Build(const std::function<void()>& build) {
    World& world = World::Get();
    ++world.buildDepth;
    try {
        build();
    } catch (...) {
        // The depth must drop on failure too, or later components would be held forever. What was
        // added before the exception is still woken.
        world.EndBuild();
        throw;
    }
    world.EndBuild();
}

void World::Admit(Component& component) {
    if (buildDepth == 0) return Refresh({component});
    component.heldByBuild = true;
    held.emplace_back(component);
}

void World::EndBuild() {
    if (--buildDepth > 0 || held.empty()) return;
    // Collected from the tree rather than taken from `held`, which is in order of admission.
    // Components under inactive objects are left out here.
    Components woken = Collect([](const Component& component) { return component.heldByBuild; });
    for (const Ref<Component>& component : std::exchange(held, {})) {
        // Must come before `Refresh`, because `Create` passes over anything still held. Those
        // under inactive objects are released as well, so that a later refresh can create them.
        if (component) component->heldByBuild = false;
    }
    Refresh(std::move(woken));
}

void World::Refresh(Components components) {
    SortByOrder(components);
    std::vector<int> orders;
    // The orders are copied first because a callback may destroy a later component, whose `Ref`
    // could then no longer be asked. With orders 0, 0, 5, both zeros are created, then both
    // enabled, and only then is 5 created.
    for (const Ref<Component>& component : components) orders.push_back(component->Order());

    // Each order is created and then enabled before the next one begins.
    for (std::size_t first = 0, end = 0; first < components.size(); first = end) {
        while (end < components.size() && orders[end] == orders[first]) ++end;
        for (std::size_t index = first; index < end; ++index) {
            if (components[index]) Create(*components[index]);
        }
        for (std::size_t index = first; index < end; ++index) {
            if (components[index]) Switch(*components[index]);
        }
    }
}

// Runs `OnCreate` at most once. Under an inactive object nothing is recorded, so a later refresh
// can try again.
void World::Create(Component& component) {
    if (component.wasCreated || component.heldByBuild || component.beingDestroyed) return;
    if (!component.Owner().IsActiveInTree()) return;
    component.wasCreated = true;
    Guarded([&] { component.OnCreate(); });
}

// Compares the state that the component should have with the one it was last told of, so repeated
// calls without a change do nothing.
void World::Switch(Component& component) {
    const bool shouldLive =
        component.wasCreated && component.switchedOn && !component.beingDestroyed && component.Owner().IsActiveInTree();
    if (shouldLive == component.live) return;
    // Set before the callback, so that a nested `Switch` from inside it sees the new state and
    // does not repeat the call.
    component.live = shouldLive;
    if (!shouldLive) return Guarded([&] { component.OnDisable(); });

    hasUnstarted |= !component.wasStarted;
    // Only going live makes the lists stale. A disabled component may stay in them, since
    // `RunPhase` checks `live` before each call.
    areListsStale |= component.wantsPhysicsStep || component.wantsUpdate || component.wantsLateUpdate;
    Guarded([&] { component.OnEnable(); });
}

void World::RunStarts() {
    // The flag is cleared before the pass, so an `OnStart` that enables another component sets it
    // again and brings another round.
    while (std::exchange(hasUnstarted, false)) {
        const auto isUnstarted = [](const Component& component) { return component.live && !component.wasStarted; };
        for (const Ref<Component>& component : Collect(isUnstarted)) {
            // An earlier `OnStart` in this pass may have destroyed or disabled this one.
            if (!component || !isUnstarted(*component)) continue;
            component->wasStarted = true;
            Guarded([&] { component->OnStart(); });
        }
    }
}

void World::RunPhase(Components World::*list, void (Component::*callback)(), bool Component::*wants) {
    // Starts come first, so that a component enabled since the last phase gets `OnStart` before
    // its first frame callback.
    RunStarts();
    if (std::exchange(areListsStale, false)) {
        physicsSteppers.clear();
        updaters.clear();
        lateUpdaters.clear();
        const auto wantsAny = [](const Component& component) {
            return component.live && (component.wantsPhysicsStep || component.wantsUpdate || component.wantsLateUpdate);
        };
        for (const Ref<Component>& component : Collect(wantsAny)) {
            if (component->wantsPhysicsStep) physicsSteppers.push_back(component);
            if (component->wantsUpdate) updaters.push_back(component);
            if (component->wantsLateUpdate) lateUpdaters.push_back(component);
        }
    }

    bool hasDropouts = false;
    for (const Ref<Component>& entry : this->*list) {
        if (!entry) continue;
        Component& component = *entry;
        if (component.live) Guarded([&] { (component.*callback)(); });
        // The flag is read after the call, so a component that no longer wants this phase leaves
        // the list. Removal waits until the loop is over, to keep the iteration valid.
        hasDropouts |= !(component.*wants);
    }
    if (hasDropouts)
        std::erase_if(this->*list, [&](const Ref<Component>& entry) { return !entry || !(*entry.*wants); });
}

World::Components World::Collect(bool (*wanted)(const Component&)) const {
    Components found;
    const auto visit = [&](const auto& self, const Object& object) -> void {
        // An inactive object hides its whole subtree, so the children are not visited either.
        if (!object.activeInTree) return;
        for (const auto& component : object.components) {
            if (wanted(*component)) found.emplace_back(*component);
        }
        for (const auto& child : object.children) self(self, *child);
    };
    for (const auto& root : roots) visit(visit, *root);
    SortByOrder(found);
    return found;
}

void World::SortByOrder(Components& components) {
    // The sort must be stable: components of equal order keep their tree order. Each `Ref` must
    // still hold a component here.
    std::ranges::stable_sort(components, {}, [](const Ref<Component>& component) { return component->Order(); });
}

void World::Tell(const std::function<void(Component&)>& callback) const {
    for (const Ref<Component>& component : Collect([](const Component& component) { return component.live; })) {
        if (component && component->live) Guarded([&] { callback(*component); });
    }
}

void World::TellSuspended(bool suspended) {
    Tell([&](Component& component) { component.OnSuspend(suspended); });
}

void World::TellFocused(bool focused) {
    Tell([&](Component& component) { component.OnFocus(focused); });
}

void World::TellQuit() {
    Tell([](Component& component) { component.OnQuit(); });
}

// Works in full passes, so every `OnDisable` comes before the first `OnDestroy`. Each entry must
// be present on entry; later passes check again, since callbacks can destroy others.
void World::Dispose(const Components& components) {
    // Marking the whole group first keeps a callback from creating or enabling another member of
    // it.
    for (const Ref<Component>& component : components) component->beingDestroyed = true;
    for (const Ref<Component>& component : components) {
        if (component) Switch(*component);
    }
    for (const Ref<Component>& component : components) {
        // A component that never had `OnCreate` gets no `OnDestroy`.
        if (component && component->wasCreated) Guarded([&] { component->OnDestroy(); });
    }
    for (const Ref<Component>& component : components) {
        // Last, so that routines started by the final callbacks are stopped as well.
        if (component) component->StopRoutines();
    }
}

void World::DestroyNow(const std::vector<Ref<Object>>& objects) {
    std::vector<Ref<Object>> dying;
    Components components;
    for (const Ref<Object>& top : objects) {
        // Skips duplicates and children whose parent came earlier in the list, since the walk over
        // the parent has marked them.
        if (!top || top->dying) continue;
        dying.push_back(top);
        top->Walk([&](Object& object) {
            // A child that came before its parent in the list has its components gathered already.
            if (std::exchange(object.dying, true)) return;
            for (const auto& component : object.components) {
                if (!component->beingDestroyed) components.emplace_back(*component);
            }
        });
    }
    // The reverse of waking, so that the engine's components are still there for the game's last callbacks.
    std::ranges::stable_sort(components, std::greater(), [](const Ref<Component>& entry) { return entry->Order(); });
    Dispose(components);

    for (const Ref<Object>& top : dying) {
        if (!top) continue;
        std::unique_ptr<Object> detached = top->Detach();
        detached->Walk([&](Object& object) {
            // Whatever the last callbacks added goes too.
            for (std::size_t index = 0; index < object.components.size(); ++index) {
                // Reached by index because `Dispose` runs callbacks that may add components and so
                // move the vector's storage.
                Component& component = *object.components[index];
                if (!component.beingDestroyed) Dispose({component});
                component.Expire();
            }
            object.activeInTree = false;
            object.Expire();
        });
        remains.push_back(std::move(detached));
    }
}

void World::DestroyNow(Component& component) {
    if (component.beingDestroyed) return;
    Dispose({component});
    component.Expire();
    auto& siblings = component.Owner().components;
    // Looked up only after `Dispose`, whose callbacks may have changed the list of siblings.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    remains.push_back(std::move(*place));
    siblings.erase(place);
}

void World::DestroyDoomed() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        // Takes the whole list, so that whatever the callbacks doom lands in a fresh one and is
        // handled by the next round.
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        DestroyNow(std::exchange(doomedObjects, {}));
    }
    Scheduler::Get().DropEnded();
    // Freed last, so the destroyed entities still have their memory while the scheduler drops its
    // ended routines.
    remains.clear();
}

void World::ClearScene() {
    std::vector<Ref<Object>> leaving = RootObjects();
    std::erase_if(leaving, [](const Ref<Object>& root) { return root->outlivesScene; });
    DestroyNow(leaving);
    DestroyDoomed();
}

void World::ClearAll() {
    // Unlike `ClearScene`, this takes the roots marked `outlivesScene` too.
    ClearScene();
    // A last callback may bring a manager back, which is why this repeats.
    while (!roots.empty()) DestroyNow(RootObjects());
    DestroyDoomed();
}

}  // namespace kerbside
