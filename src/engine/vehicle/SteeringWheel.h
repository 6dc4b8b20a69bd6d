#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace kerbside {

/// The on-screen steering wheel: a finger turns it, and it springs back when let go.
/// Add it to the interface object that shows the wheel, which it turns about its pivot.
class SteeringWheel : public Component {
public:
    /// The turn, in degrees, that gives full input.
    float maxAngle = 150;
    /// Degrees a second.
    float returnSpeed = 900;

    /// From -1 (left) to 1 (right); 0 while the vehicle settings have the wheel off.
    float Input() const;
    /// Degrees clockwise.
    float Angle() const { return angle; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Follow(Vec2 finger);
    void TurnTo(float degrees);

    float angle = 0;
    /// The finger that holds the wheel, and its last bearing from the hub.
    std::optional<int> heldBy;
    std::optional<float> lastBearing;
};

}  // namespace kerbside
