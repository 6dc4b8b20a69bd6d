#pragma once

#include "game/garage/MovingText.h"

namespace kerbside {

/// Scrolls the texture of the renderer beside it.
class MainBusHeadline : public MovingText {
public:
    MainBusHeadline() : MovingText(0.1f) {}

private:
    void OnCreate() override;
    MaterialPtr Strip() const override { return material && material->texture ? material : nullptr; }

    MaterialPtr material;
};

}  // namespace kerbside
