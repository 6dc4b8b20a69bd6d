#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// The menu's camera. It circles the bus under the player's finger while the garage panel shows, and otherwise glides
/// to a viewpoint.
class GarageCamera : public Component {
public:
    static inline bool IsTouchable = false;

    /// Five viewpoints: child 0 is the middle of the bus, and child 3 a group with a viewpoint for each bus.
    Ref<Object> CameraTargets;
    Ref<Object> target;

    /// Metres from the target while circling.
    float distance = 1.5f;
    float ReturnSpeedMovement = 25;
    float ReturnSpeedRotation = 10;
    float xSpeed = 1, ySpeed = 1;
    /// Of the pitch, in degrees.
    float yMinLimit = -20, yMaxLimit = 80;
    /// How fast the circling dies away, per second.
    float smoothTime = 2;
    /// Pitch and yaw while circling.
    float rotationXAxis = 0, rotationYAxis = 0;

    /// Swoops down on a viewpoint from high above.
    void ChangeCameraTarget(int index);
    static float ClampAngle(float angle, float min, float max);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    void Glide();
    void Circle();

    Vec3 DefaultPosition{0};
    Quat DefaultRotation = noRotation;
    Vec3 Velocity{0};
    /// Degrees a frame.
    float velocityX = 0, velocityY = 0;
};

}  // namespace kerbside
