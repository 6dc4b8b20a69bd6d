#pragma once

#include "game/garage/MovingText.h"

namespace kerbside {

/// Scrolls the vintage bus's destination blind.
class FifthBusExtraScript : public MovingText {
public:
    MaterialPtr movingTextBus5;

    FifthBusExtraScript() : MovingText(0.05f) {}

private:
    MaterialPtr Strip() const override { return movingTextBus5; }
};

}  // namespace kerbside
