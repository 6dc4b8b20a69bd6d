#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Resources.h"

namespace kerbside::gl {

/// Draws the interface's flat triangles over whatever is bound.
class OverlayPass {
public:
    explicit OverlayPass(Resources& resources);

    void Draw(const DrawList& list, Vec2 screenSize);

private:
    Resources& resources;
    Program plain{"overlay"};
    Program textured{"overlay", {"TEXTURED"}};
    Geometry geometry;
};

}  // namespace kerbside::gl
