#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace kerbside::playInterface {

/// A whole screen, since the level's camera is off behind it.
struct EndScreen {
    Object& root;
    /// Left of the large banner on every screen shape.
    Object& side;
    Object& card;
};

/// Switched off, with an empty card under a title of that colour.
EndScreen AddEndScreen(Object& canvas, std::string name, std::string title, Color color, float cardHeight);

}  // namespace kerbside::playInterface
