#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// The marker that shows where the bus was hit, and charges for the hit.
class CrashIndicator : public Component {
public:
    /// `position` is in fractions of the screen, from its bottom-left corner.
    void SetActive(Vec2 position);
    /// For the end of the marker's animation.
    void TurnOnCoinsAdd();
};

}  // namespace kerbside
