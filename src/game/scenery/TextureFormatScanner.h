#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Marks an object whose textures are to be looked over in a content tool. It does nothing in the game.
class TextureFormatScanner : public Component {};

}  // namespace kerbside
