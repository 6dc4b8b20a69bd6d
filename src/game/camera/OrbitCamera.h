#pragma once

#include "game/camera/Orbit.h"

namespace kerbside {

/// The pivot of the camera rig. It stays on the rig's anchor, and turns after it with some lag.
class OrbitCamera : public Component {
public:
    /// The share of the remaining turn that it makes in a second.
    float rotationSmoothTime = 1;

private:
    /// Late, so that it sees the bus and the anchors where they will be drawn.
    void OnLateUpdate() override {
        if (!Orbit::instance || !Orbit::instance->target) return;
        Pose pose = Orbit::instance->target->WorldPose();
        if (Orbit::instance->currentCameraAngle != Orbit::interior) {
            const float yaw = EulerAngles(Owner().Rotation()).y;
            pose.rotation =
                Euler(0, LerpAngle(yaw, EulerAngles(pose.rotation).y, rotationSmoothTime * Time::Delta()), 0);
        }
        Owner().SetWorldPose(pose);
    }
};

}  // namespace kerbside
