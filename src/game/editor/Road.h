#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Marks a piece of a built road. A piece has a kinematic body, so that its triggers meet those of other pieces.
class Road : public Component {
public:
    // A piece's children. Only a start piece has the last.
    static constexpr int exitChild = 0, propsChild = 2, spawnChild = 3;
    /// Of the triggers that cover a piece's road, and each of its props.
    static constexpr const char* roadTag = "road";
    static constexpr const char* propTag = "Props";

    /// Counts up in the order in which the pieces were laid.
    int identifier = 0;
};

}  // namespace kerbside
