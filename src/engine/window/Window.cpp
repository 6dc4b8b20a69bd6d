/*
 * Owns the SDL video system, one window and its OpenGL ES context, and keeps `Screen` at the
 * window's size. Construction runs in a fixed order: hints, video system, context attributes,
 * window, context; each step reads what the earlier ones set. `PumpEvents` updates the size and
 * then delivers the waiting events, and `Present` shows what was drawn. A hidden window goes
 * through the same steps on the offscreen driver.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/window/EventPump.h"

namespace kerbside {
namespace {

constexpr int smallestWidth = 480;
constexpr int smallestHeight = 270;

/// Keeps the video system running.
struct Video {
    explicit Video(Window::Mode mode) {
        const bool visible = mode == Window::Mode::Visible;
        // With a visible window SDL turns an interrupt signal into a quit event; otherwise the
        // signal keeps its usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, visible ? "0" : "1");
        // Otherwise a touch would arrive a second time as a mouse click.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself the library falls back on a driver that shows nothing. The environment overrides this list.
        const char* drivers = visible ? (SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11") : "offscreen";
        // For a hidden window the override priority beats the environment as well, so no real
        // display is used.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, visible ? SDL_HINT_NORMAL : SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("there is no display to open a window on ({})", SDL_GetError());
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// The leak checker looks at memory after the graphics driver has been unloaded, and takes what the driver holds for
/// its whole life as lost. Leaving every library that is loaded now in memory keeps that memory in view.
void KeepLibrariesForTheLeakChecker() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            // The main program is listed with an empty name and is skipped. `RTLD_NOLOAD` keeps
            // this from loading anything new.
            if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

struct Window::Native {
    // Members are destroyed from the last to the first, so the context goes before its window and
    // the video system goes last.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    EventPump pump;

    explicit Native(Mode mode) : video(mode) {}
};

Window::Window(const std::string& title, Vec2 size, Mode mode) : native(std::make_unique<Native>(mode)) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = SDL_WINDOW_OPENGL | (mode == Mode::Visible ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
    native->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.x), static_cast<int>(size.y), flags));
    // Without a window no context is tried, so the one check below reports whichever step failed.
    if (native->window) native->context.reset(SDL_GL_CreateContext(native->window.get()));
    if (!native->context) Fail("OpenGL ES 3.0 is not available ({})", SDL_GetError());
    // Comes after the context, when the graphics driver has been loaded.
    KeepLibrariesForTheLeakChecker();

    // Needs a current context. Zero means that `Present` does not wait for the display's refresh.
    SDL_GL_SetSwapInterval(0);
    if (mode == Mode::Visible) SDL_SetWindowMinimumSize(native->window.get(), smallestWidth, smallestHeight);
}

// Defined here because `Native` is complete only in this file.
Window::~Window() = default;

void Window::PumpEvents() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(native->window.get(), &width, &height);
    // A size of zero is skipped, and the last real one stays.
    if (width > 0 && height > 0) Screen::Resize(Vec2(width, height));
    native->pump.Run();
}

void Window::Present() {
    SDL_GL_SwapWindow(native->window.get());
}

bool Window::OpenUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool Window::CopyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace kerbside
