#pragma once

#include <memory>
#include <vector>

#include "engine/core/Current.h"
#include "engine/render/Picture.h"

namespace kerbside {

struct DrawList;
struct PlacedMesh;
struct PortraitView;

/// Draws the world and the interface with OpenGL ES 3.0. The application owns it, and makes it after the `Window`,
/// which must outlive it. Nothing in the simulation depends on whether there is one.
class Renderer : public Current<Renderer> {
public:
    /// What the last frame's cameras drew, shadows aside.
    struct Statistics {
        int meshes = 0;
        int triangles = 0;
        /// Meshes and textures that have a copy in the graphics memory.
        int resources = 0;
    };

    Renderer();
    ~Renderer();

    /// Draws the cameras and then `overlay` into the window, for `Window::Present` to show.
    void Draw(const DrawList& overlay);
    /// Waits until all that was drawn has been shaded.
    void Finish();
    /// Draws the same as `Draw` into a picture of the `Screen`'s size, and leaves the window alone.
    Picture Capture(const DrawList& overlay);
    Picture DrawPortrait(const std::vector<PlacedMesh>& subject, const PortraitView& view);

    Statistics LastFrame() const;

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace kerbside
