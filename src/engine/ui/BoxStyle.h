#pragma once

#include "engine/core/Color.h"

namespace kerbside {

/// The outline and trim of an image, in canvas units. It is drawn as geometry, so it is crisp at any size.
struct BoxStyle {
    /// A radius that makes a circle or a pill of any rectangle.
    static constexpr float round = 10000;

    float radius = 0;
    /// A line just inside the edge.
    float border = 0;
    Color borderColor;
    /// The height of a darker strip along the bottom, which makes the box look thick.
    float lip = 0;
    /// How far a soft shadow spreads.
    float shadow = 0;
    /// How far the top fades towards white, from 0 to 1.
    float sheen = 0;

    bool operator==(const BoxStyle&) const = default;
};

}  // namespace kerbside
