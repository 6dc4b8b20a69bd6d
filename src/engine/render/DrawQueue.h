#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/View.h"

namespace kerbside {

/// What one view can see, in the order in which to draw it.
struct DrawQueue {
    /// Nearest first, so that hidden pixels are never shaded; decals follow what they lie on.
    std::vector<const Drawable*> opaque;
    /// Decals, and then the rest, farthest first.
    std::vector<const Drawable*> blended;
    int triangles = 0;

    /// Leaves out whatever shows `target`, the texture being drawn into.
    DrawQueue(const std::vector<Drawable>& drawables, const View& view, LayerMask layers, const Texture* target);
};

}  // namespace kerbside
