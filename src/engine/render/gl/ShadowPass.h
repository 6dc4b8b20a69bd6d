#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/View.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Resources.h"

namespace kerbside::gl {

/// Draws the depth of what the sun sees around a camera, and leaves it on the shadow texture unit.
class ShadowPass {
public:
    explicit ShadowPass(Resources& resources) : resources(resources) {}

    /// Returns the sun's view, which is `mapSize` pixels square.
    View Draw(const std::vector<Drawable>& drawables, const View& view, LayerMask layers, Vec3 toSun, int mapSize);

private:
    void Resize(int mapSize);

    Resources& resources;
    Program program{"shadow"};
    TextureName map;
    FramebufferName framebuffer;
    int size = 0;
};

}  // namespace kerbside::gl
