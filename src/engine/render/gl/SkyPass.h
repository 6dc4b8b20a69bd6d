#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/View.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Resources.h"

namespace kerbside::gl {

/// Fills whatever the opaque meshes left uncovered with the gradient, sun, stars and clouds.
class SkyPass {
public:
    explicit SkyPass(Resources& resources);

    void Draw(const View& view, const Lighting& lighting);

private:
    Resources& resources;
    Program plain{"sky"};
    Program starry{"sky", {"STARRY"}};
    VertexArray noVertices;
    TexturePtr clouds;
};

}  // namespace kerbside::gl
