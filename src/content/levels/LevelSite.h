#pragma once

#include "content/kit/street/Town.h"
#include "content/levels/LevelRecord.h"

namespace kerbside {

/// A street level while it is being built: what its parts are added to.
struct LevelSite {
    const LevelRecord& record;
    Object& level;
    Scenery& scenery;
    Town& town;
};

}  // namespace kerbside
