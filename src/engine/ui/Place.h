#pragma once

#include "engine/core/Math.h"

namespace kerbside {

/// Where a rectangle lies in its parent's, in canvas units with Y up. The default fills the parent.
struct Place {
    /// Fractions of the parent's rectangle, from its bottom-left corner.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    /// The point that the rectangle is placed by, and turns and scales about, as a fraction of itself.
    Vec2 pivot{0.5f};
    /// From the anchors to the pivot.
    Vec2 anchoredPosition{0};
    /// How much larger the rectangle is than the area between its anchors.
    Vec2 sizeDelta{0};

    static Place Fill(float margin = 0);
    static Place Fill(float left, float top, float right, float bottom);
    static Place Anchors(Vec2 min, Vec2 max);
    /// Centred at `offset` (right, up) from a point given as a fraction of the parent.
    static Place At(Vec2 anchor, Vec2 offset, Vec2 size);
    static Place Center(Vec2 offset, Vec2 size);
    static Place Center(Vec2 size);

    // Against a corner or the middle of an edge. `offset` is the gap from each edge that is named, so positive is
    // inwards; along an edge it is rightwards or upwards. The pivot is the rectangle's own centre.
    static Place TopLeft(Vec2 offset, Vec2 size);
    static Place Top(Vec2 offset, Vec2 size);
    static Place TopRight(Vec2 offset, Vec2 size);
    static Place Left(Vec2 offset, Vec2 size);
    static Place Right(Vec2 offset, Vec2 size);
    static Place BottomLeft(Vec2 offset, Vec2 size);
    static Place Bottom(Vec2 offset, Vec2 size);
    static Place BottomRight(Vec2 offset, Vec2 size);

    // Across the parent's whole width, less `margin` on either side.
    static Place TopBand(float gap, float height, float margin = 0);
    static Place BottomBand(float gap, float height, float margin = 0);

    /// One of `count` equal items side by side, or one above another, the whole group centred in the parent.
    static Place Row(int index, int count, Vec2 size, float gap);
    static Place Column(int index, int count, Vec2 size, float gap);
    /// A cell of a grid that starts `gap` inside the parent's top-left corner and fills row by row.
    static Place Cell(int index, int columns, Vec2 size, Vec2 gap);

    /// The same rectangle, shifted right and up.
    Place Moved(Vec2 offset) const;

    /// From the anchors to the bottom-left and top-right corners.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// The rectangle that this gives inside a parent's.
    Rect Within(const Rect& parent) const;
};

}  // namespace kerbside
