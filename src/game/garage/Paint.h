#pragma once

#include "engine/core/Color.h"

namespace kerbside {

class Material;

/// A livery: the main body colour, the colour of the roof and upper panels, and the colour of the stripes.
struct Paint {
    Color col1;
    Color col2;
    Color col3;

    void ApplyTo(Material& material) const;
};

}  // namespace kerbside
