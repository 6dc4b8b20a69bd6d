/*
 * Queues scene changes and carries them out at the start of a frame. Load and LoadHeld only add to
 * the queue; AdvanceLoads activates at most one entry per call, the earliest that is not held, so
 * a held load does not block later ones.
 */
#include "engine/core/Scenes.h"

#include <algorithm>

#include "engine/core/World.h"

namespace kerbside {

void Scenes::Register(std::string name, std::function<void()> build) {
    Get().definitions.push_back({std::move(name), std::move(build)});
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const Definition& definition : Get().definitions) names.push_back(definition.name);
    return names;
}

const std::string& Scenes::ActiveName() {
    return Get().activeName;
}

int Scenes::ActiveIndex() {
    return Get().activeIndex;
}

void Scenes::Load(std::string_view name) {
    LoadHeld(name)->AllowActivation();
}

std::shared_ptr<SceneLoading> Scenes::LoadHeld(std::string_view name) {
    Scenes& scenes = Get();
    // If two scenes share a name, the first registered is found.
    const auto found = std::ranges::find(scenes.definitions, name, &Definition::name);
    if (found == scenes.definitions.end()) Fail("there is no scene named \"{}\"", name);

    const auto loading = std::make_shared<SceneLoading>();
    loading->buildIndex = static_cast<int>(found - scenes.definitions.begin());
    loading->held = true;
    return scenes.loads.emplace_back(loading);
}

void Scenes::AdvanceLoads() {
    // A scene is code with nothing to read ahead, so a load is ready as soon as a frame has passed.
    for (const auto& loading : loads) loading->progress = SceneLoading::readyProgress;

    const auto next = std::ranges::find(loads, false, &SceneLoading::held);
    if (next == loads.end()) return;
    // Holds its own reference, because the entry is erased and the scene being built may queue
    // further loads, which changes the list.
    const std::shared_ptr<SceneLoading> loading = *next;
    loads.erase(next);
    Activate(loading->buildIndex);
    loading->progress = 1;
}

void Scenes::Activate(int buildIndex) {
    World::Get().ClearScene();
    // Name and index are set before building is raised, so its listeners and the build function
    // already see the new scene as active.
    activeIndex = buildIndex;
    activeName = definitions[buildIndex].name;
    building.Raise();
    Guarded([&] { Build(definitions[buildIndex].build); });
    loaded.Raise();
}

}  // namespace kerbside
