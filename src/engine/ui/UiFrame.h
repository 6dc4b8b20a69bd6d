#pragma once

#include "engine/core/Math.h"

namespace kerbside {

class Object;
struct Place;

/// An object's rectangle, worked out: its own space, in canvas units from its pivot, and how that lies on the screen.
struct UiFrame {
    Rect area;
    /// The pivot and the two unit axes, in pixels.
    Vec2 origin{0};
    glm::mat2 axes{1};

    /// The frame of an outermost canvas.
    static UiFrame OfScreen();
    static UiFrame Of(const Object& object);
    static UiFrame OfParent(const Object& object);
    UiFrame OfChild(const Object& child, const Place& place) const;

    Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
    /// A frame that is scaled to nothing gives zero.
    Vec2 ToLocal(Vec2 pixels) const;
    bool Contains(Vec2 pixels) const;
    Rect ScreenBounds() const;
    bool IsUpright() const { return axes[0].y == 0 && axes[1].x == 0; }
};

}  // namespace kerbside
