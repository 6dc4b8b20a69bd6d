#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Event.h"

namespace kerbside {

/// A scene change that is under way.
class SceneLoading {
public:
    /// Progress stops here while activation is held.
    static constexpr float readyProgress = 0.9f;

    float Progress() const { return progress; }
    void AllowActivation() { held = false; }

private:
    friend class Scenes;
    int buildIndex = 0;
    float progress = 0;
    bool held = false;
};

/// The scenes in build order, and which one is active. The engine owns it.
/// A change happens at the start of a frame: the old scene is destroyed, then the new one is built and woken.
class Scenes : public Current<Scenes> {
public:
    /// Raised between the old scene's end and the new one's first object.
    Event<> building;
    /// Raised when a scene has been built and woken, before its components start.
    Event<> loaded;

    /// Appends a scene to the build order. `build` creates its objects with `Object::Create`.
    static void Register(std::string name, std::function<void()> build);
    static std::vector<std::string> Names();

    /// Empty and -1 before the first scene.
    static const std::string& ActiveName();
    static int ActiveIndex();

    /// Changes scene at the start of the next frame. Throws for an unknown name.
    static void Load(std::string_view name);
    /// Leaves the old scene running until the activation is allowed.
    static std::shared_ptr<SceneLoading> LoadHeld(std::string_view name);

    /// The engine's call at the start of each frame.
    void AdvanceLoads();

private:
    struct Definition {
        std::string name;
        std::function<void()> build;
    };

    void Activate(int buildIndex);

    std::vector<Definition> definitions;
    std::vector<std::shared_ptr<SceneLoading>> loads;
    std::string activeName;
    int activeIndex = -1;
};

}  // namespace kerbside
