/*
 * Places the camera once a frame in one of two ways, chosen by IsTouchable. Circle turns the first
 * touch's drag into yaw and pitch and orbits the target, while Glide eases towards the target's
 * pose. ChangeCameraTarget lifts the camera at once and swaps the target, so the descent itself
 * comes from the Glide calls that follow. OnStart has to run first, since it records the home pose
 * and the first target.
 */
#include "game/garage/GarageCamera.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/menu/MainMenu.h"

namespace kerbside {
namespace {

constexpr int perBusViewpoints = 3;
constexpr float swoopHeight = 18;
constexpr float dragPerPixel = 0.25f;
constexpr float yawPerDrag = 0.05f;
constexpr float pitchPerDrag = 0.02f;

}  // namespace

void GarageCamera::OnStart() {
    DefaultPosition = Owner().Position();
    DefaultRotation = Owner().Rotation();
    target = CameraTargets->Child(0);
}

void GarageCamera::OnLateUpdate() {
    if (IsTouchable) {
        Circle();
    } else {
        Glide();
    }
}

void GarageCamera::Glide() {
    // Child 0 stands for the pose that the camera had at the start, not for the child's own pose.
    const bool isHome = &*target == &CameraTargets->Child(0);
    const Pose goal = isHome ? Pose{DefaultPosition, DefaultRotation} : target->WorldPose();
    const float delta = Time::Delta();
    if (delta <= 0) return;
    Owner().SetWorldPose({SmoothDamp(Owner().Position(), goal.position, Velocity, ReturnSpeedMovement * delta, delta),
                          Lerp(Owner().Rotation(), goal.rotation, ReturnSpeedRotation * delta)});
}

void GarageCamera::Circle() {
    if (!Input::Touches().empty()) {
        const Vec2 drag = Input::Touches().front().movement * dragPerPixel;
        velocityX += drag.x * xSpeed * yawPerDrag;
        velocityY += drag.y * ySpeed * pitchPerDrag;
    }
    rotationYAxis += velocityX;
    rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
    const Quat rotation = Euler(rotationXAxis, rotationYAxis, 0);
    Owner().SetWorldPose({target->Position() + rotation * Vec3(0, 0, -distance), rotation});
    // The drag's speed outlives the touch and fades: with smoothTime 2 and a frame of 0.02 s, 4%
    // of it goes each frame.
    velocityX = Lerp(velocityX, 0.0f, smoothTime * Time::Delta());
    velocityY = Lerp(velocityY, 0.0f, smoothTime * Time::Delta());
}

void GarageCamera::ChangeCameraTarget(int index) {
    Owner().SetPosition(Owner().Position() + axis::up * swoopHeight);
    if (index < 0 || index >= CameraTargets->ChildCount()) return;
    Object& viewpoint = CameraTargets->Child(index);
    target = index == perBusViewpoints ? viewpoint.Child(MainMenu::busNum) : viewpoint;
}

float GarageCamera::ClampAngle(float angle, float min, float max) {
    // One turn at most is added or taken: 370 becomes 10 before the clamp, but 800 becomes 440 and
    // so ends at max.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

}  // namespace kerbside
