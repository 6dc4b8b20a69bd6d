#pragma once

#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace kerbside {

/// A free camera, flown with the keys and the mouse.
class CameraMove : public Component {
public:
    /// Metres and degrees a frame.
    float moveSpeed = 0.5f;
    float rotSpeed = 2;

private:
    void OnUpdate() override {
        Object& camera = Owner();
        const Vec3 heading = camera.Forward() * Input::Axis("Vertical") + camera.Right() * Input::Axis("Horizontal");
        const Vec3 turn(-Input::Axis("Mouse Y"), Input::Axis("Mouse X"), 0);
        camera.SetWorldPose(
            {camera.Position() + heading * moveSpeed, Euler(EulerAngles(camera.Rotation()) + turn * rotSpeed)});
    }
};

}  // namespace kerbside
