#pragma once

#include "engine/core/Color.h"

namespace kerbside {

/// The three colours that one paint gives a bus's body.
struct Paint {
    Color col1, col2, col3;
};

}  // namespace kerbside
