#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/View.h"

namespace kerbside {

/// The closest view from the portrait's angles that holds every vertex of a subject, which must not be empty.
View FramePortrait(const std::vector<Drawable>& subject, const PortraitView& portrait);

}  // namespace kerbside
