#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Place.h"

namespace kerbside {

inline const Vec2 logoSize{480, 150};

/// The game's name, scaled to the width of its place.
Object& AddLogo(Object& parent, const Place& place);

/// The part of a screen that the large banner at the top right leaves free, whatever the screen's shape.
Object& AddAreaBesideLargeBanner(Object& screen);

}  // namespace kerbside
