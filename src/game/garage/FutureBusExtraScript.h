#pragma once

#include "game/garage/MovingText.h"

namespace kerbside {

/// Sits beside the futuristic bus's `BusProperties`. It scrolls the bus's signs and switches between its two looks.
class FutureBusExtraScript : public MovingText {
public:
    MaterialPtr movingTextBus4;
    TexturePtr regularFutureBusTexture;
    TexturePtr halloweenFutureBusTexture;

    FutureBusExtraScript() : MovingText(0.1f) {}

    /// The special look when `yes`, otherwise the regular one.
    void SetFutureBusTex(bool yes);

private:
    MaterialPtr Strip() const override { return movingTextBus4; }
};

}  // namespace kerbside
