#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace kerbside {

/// Flat triangles drawn over the cameras' picture, in order: what the interface hands to the renderer each frame.
struct DrawList {
    struct Corner {
        /// In pixels from the bottom-left corner of the screen.
        Vec2 position{0};
        Vec2 uv{0};
        Color32 color;
    };

    /// A run of `indices` that shares a texture (none is plain white) and a clip rectangle.
    struct Batch {
        TexturePtr texture;
        Rect clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    /// An opaque image fills the whole screen, so the cameras beneath need not be drawn.
    bool coversScreen = false;
};

}  // namespace kerbside
