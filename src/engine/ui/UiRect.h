#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Place.h"

namespace kerbside {

/// Gives an object under a canvas its rectangle; an object without one fills its parent. The object's own local
/// position is a further offset in canvas units, and its Z rotation and scale apply about the pivot, so that animating
/// the object animates the rectangle.
class UiRect : public Component, public Place {
public:
    explicit UiRect(const Place& place = {}) : Place(place) {}

    void SetPlace(const Place& place) { static_cast<Place&>(*this) = place; }

    /// In canvas units, before the object's scale.
    Vec2 Size() const;
    /// The upright bounds on the screen, in pixels from the bottom-left corner.
    Rect ScreenRect() const;
    /// Of the pivot, in pixels. Setting it changes `anchoredPosition`.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 pixels);
    /// A point of the screen in canvas units from the pivot.
    Vec2 ScreenToLocal(Vec2 pixels) const;
};

}  // namespace kerbside
