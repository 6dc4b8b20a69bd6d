#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "platform/Platform.h"

namespace kerbside {

class Renderer;
class Window;

struct ApplicationOptions {
    PlatformOptions platform;
    std::uint64_t seed = 1;
    Vec2 size{1280, 720};
    /// Draws every frame into a window. Without one, nothing is drawn until a picture is asked for.
    bool hasWindow = false;
    std::string firstScene = "Splash";
};

/// The whole game: the engine, the phone around it, the content and, if wanted, a window. `main` or a player owns it.
class Application {
public:
    /// Throws one clear line when the game cannot start.
    Application(std::unique_ptr<Clock> clock, const ApplicationOptions& options);
    ~Application();

    void RunFrame();
    bool IsQuitting() const { return engine.IsQuitRequested(); }
    /// Draws the game as it stands.
    Picture Capture();

private:
    void OpenDisplay(bool isVisible);

    Engine engine;
    Platform platform;
    bool hasWindow;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace kerbside
