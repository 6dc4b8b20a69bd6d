#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace kerbside {

/// The desktop window and its OpenGL ES 3.0 context. The application owns it.
class Window {
public:
    enum class Mode {
        Visible,
        /// Only a context to draw pictures with; it needs no display.
        Offscreen,
    };

    /// Throws one clear line when there is no display, or no OpenGL ES 3.0.
    Window(const std::string& title, Vec2 size, Mode mode);
    ~Window();

    /// Hands what happened since the last call to `Input`, `Screen` and `Engine`. Call it before each frame.
    void PumpEvents();
    /// Shows what the renderer drew, without waiting for the display: the clock paces the frames.
    void Present();

    /// Hand a link or some text to the desktop; false when it would not take them.
    static bool OpenUrl(const std::string& url);
    static bool CopyToClipboard(const std::string& text);

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace kerbside
