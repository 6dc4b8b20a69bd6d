#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Program.h"

namespace kerbside::gl {

/// Copies a finished picture onto whatever is bound, which must have depth, smoothing its edges. On a software renderer
/// that is much cheaper than drawing with several samples a pixel.
class EdgePass {
public:
    void Draw(const Framebuffer& source);

private:
    Program marking{"edges", {"MARKING"}};
    Program smoothing{"edges"};
    VertexArray noVertices;
};

}  // namespace kerbside::gl
