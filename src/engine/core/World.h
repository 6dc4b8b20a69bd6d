#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Current.h"

namespace kerbside {

/// Owns every object and takes the components through their life cycle. The engine owns it; games never call it.
class World : public Current<World> {
public:
    ~World();

    // The phases of a frame.
    void RunStarts();
    void RunPhysicsSteps() {
        RunPhase(&World::physicsSteppers, &Component::OnPhysicsStep, &Component::wantsPhysicsStep);
    }
    void RunUpdates() { RunPhase(&World::updaters, &Component::OnUpdate, &Component::wantsUpdate); }
    void RunLateUpdates() { RunPhase(&World::lateUpdaters, &Component::OnLateUpdate, &Component::wantsLateUpdate); }
    void DestroyDoomed();

    void TellSuspended(bool suspended);
    void TellFocused(bool focused);
    void TellQuit();

    /// Destroys every object that does not outlive its scene.
    void ClearScene();
    void ClearAll();

private:
    friend class Component;
    friend class Object;
    friend void Build(const std::function<void()>&);
    friend std::vector<Ref<Object>> RootObjects();

    using Components = std::vector<Ref<Component>>;

    void Admit(Component& component);
    void EndBuild();
    /// Brings each component's callbacks into line with its switches. The list is in tree order.
    void Refresh(Components components);
    static void Create(Component& component);
    void Switch(Component& component);
    void Dispose(const Components& components);
    void DestroyNow(const std::vector<Ref<Object>>& objects);
    void DestroyNow(Component& component);

    /// The components of active objects that pass a test, in calling order.
    Components Collect(bool (*wanted)(const Component&)) const;
    static void SortByOrder(Components& components);
    void RunPhase(Components World::*list, void (Component::*callback)(), bool Component::*wants);
    void Tell(const std::function<void(Component&)>& callback) const;

    std::vector<std::unique_ptr<Object>> roots;

    int buildDepth = 0;
    Components held;

    bool hasUnstarted = false;
    bool areListsStale = false;
    Components physicsSteppers;
    Components updaters;
    Components lateUpdaters;

    std::vector<Ref<Object>> doomedObjects;
    Components doomedComponents;
    /// What was destroyed keeps its memory until the frame ends, since its own code may still be running.
    std::vector<std::unique_ptr<Entity>> remains;
};

}  // namespace kerbside
