#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// A place for a level's scene events to end when they have nothing to do.
class SpecificLevelBehaviour : public Component {
public:
    void SpecificBehaviour() {}
};

}  // namespace kerbside
