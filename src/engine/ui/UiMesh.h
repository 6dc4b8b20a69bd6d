#pragma once

#include <span>

#include "engine/render/DrawList.h"

namespace kerbside {

/// The triangles of one graphic, in canvas units from its pivot, on their way into the draw list.
class UiMesh {
public:
    /// The indices from `firstIndex` up to the next run's share a texture; none is plain colour.
    struct Run {
        TexturePtr texture;
        std::uint32_t firstIndex = 0;
    };

    std::vector<DrawList::Corner> corners;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;

    /// Empties the mesh for a graphic whose pivot is at that pixel.
    void Begin(Vec2 pivotOnScreen, float canvasScale);
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// The nearest point that lies on a pixel's corner, as long as the graphic is neither turned nor scaled.
    Vec2 Snapped(Vec2 point) const;

    /// For the triangles that follow.
    void Use(const TexturePtr& texture);
    std::uint32_t AddCorner(Vec2 position, Vec2 uv, Color32 color);
    /// The corners go round the edge.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// `uv.min` is the picture's top-left corner.
    void AddRect(const Rect& area, const Rect& uv, Color32 color);

    // These cut up a mesh that has one texture.

    /// Keeps what lies on the side of a line that `inwards` points to.
    void KeepSide(Vec2 pointOnLine, Vec2 inwards);
    /// Keeps a slice that runs clockwise from the top for that part of a turn.
    void KeepSector(Vec2 center, float turns);

private:
    Vec2 pivot{0};
    float pixelsPerUnit = 1;
};

}  // namespace kerbside
