/*
 * Brings the game up in the order its parts need: engine and platform, screen size, content, first
 * scene, and last a window if one is wanted. With a window, each frame pumps its events before the
 * engine runs, and the engine's drawing signal draws and presents the interface. Without one, the
 * first capture opens an offscreen display, which later captures reuse.
 */
#include "app/Application.h"

#include <algorithm>

#include "app/Heap.h"
#include "content/Content.h"
#include "engine/core/Clock.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Interface.h"
#include "engine/window/Window.h"
#include "platform/Device.h"

namespace kerbside {

Application::Application(std::unique_ptr<Clock> clock, const ApplicationOptions& options)
    : engine(std::move(clock), options.seed), platform(engine, options.platform), hasWindow(options.hasWindow) {
    Screen::Resize(options.size);
    RegisterContent();
    if (const auto first = ScenesThatOpenFirst(); std::ranges::find(first, options.firstScene) == first.end()) {
        Fail("--scene: \"{}\" is not one of {}", options.firstScene, fmt::join(first, ", "));
    }
    Scenes::Load(options.firstScene);
    if (!hasWindow) return;

    PrepareHeap();
    OpenDisplay(true);
    engine.drawing.Connect([this] {
        renderer->Draw(Interface::Get().BuildDrawList());
        window->Present();
    });
}

Application::~Application() {
    // Runs while the members still exist; they are then destroyed in reverse order, the renderer
    // before the window and the engine last.
    engine.Shutdown();
}

void Application::OpenDisplay(bool isVisible) {
    const Window::Mode mode = isVisible ? Window::Mode::Visible : Window::Mode::Offscreen;
    window = std::make_unique<Window>(Device::Get().productName, Screen::Size(), mode);
    renderer = std::make_unique<Renderer>();
}

void Application::RunFrame() {
    if (hasWindow) window->PumpEvents();
    engine.RunFrame();
}

Picture Application::Capture() {
    if (!renderer) OpenDisplay(false);
    return renderer->Capture(Interface::Get().BuildDrawList());
}

}  // namespace kerbside
