#pragma once

#include "engine/render/Picture.h"

namespace kerbside {

/// Halves a picture until neither side is longer than that. A large one takes too long for the main thread.
Picture ShrunkToFit(Picture picture, int longestSide);

}  // namespace kerbside
