#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Shows the objects below it over the cameras' picture, in tree order. It fills the screen, scaled so that a layout of
/// `referenceSize` always fits; the rest of a wider or taller screen is extra room. Disabled, it hides them all.
/// A canvas inside another keeps its place in the layout, but is drawn and touched above the outer one.
class Canvas : public Component {
public:
    static inline const Vec2 referenceSize{1280, 720};

    /// Higher is on top; of equals, the later made. An inner canvas's order is added to the outer one's.
    int sortOrder = 0;

    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    /// Pixels per canvas unit.
    static float Scale();
    bool IsOutermost() const;

private:
    int Order() const override { return engineOrder; }
    void OnCreate() override;
};

}  // namespace kerbside
