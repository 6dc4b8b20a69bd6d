/*
 * Frames the bus from a chosen anchor and lets the player swing the view by dragging.
 * ChangeCameraAngle picks the anchor, resets yaw, pitch, distance and height through
 * GetProperties, lets FrameAngle override them, and places the rig at once. After that
 * OnLateUpdate works on the same numbers every frame: drags feed two velocities, Turn adds these
 * to the angles and places the rig, and Recentre eases an untouched chase view back. Nothing moves
 * until a target is set.
 */
#include "game/camera/Orbit.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/CarController.h"
#include "game/driving/HUD.h"
#include "game/driving/Vehicle_MobileButtons.h"
#include "game/garage/BusProperties.h"
#include "game/level/Cinematics.h"
#include "game/level/LevelData.h"
#include "game/level/PlayerBus.h"
#include "game/level/Tutorials.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/shell/DevicePerformanceManager.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

// Indexed by the device's performance tier, so the tier's number must lie between 0 and 2; `at`
// throws beyond that.
constexpr std::array<float, 3> farClipByTier{250, 350, 600};
// Shared by GetProperties and Recentre, so an untouched chase view settles at the pitch it began
// with.
constexpr float restingPitch = 20;
constexpr float startHeight = 3.2f;
/// Reversing faster than this, in km/h, swings the chase view round to the front.
constexpr float swingSpeed = 10;
/// How much slower the yaw comes back than the pitch.
constexpr float yawReturnShare = 0.35f;

/// A street level whose bus begins nose first in a bay sets off in reverse, seen from the far camera.
bool IsReversingLevel() {
    // The tutorial is ruled out first, and level data is read only in the mode that its level
    // number belongs to.
    if (Tutorials::IsPlaying()) return false;
    if (MainMenu::mode == Modes::easy) return LevelData::Get()->EasyLevel(MainMenu::Current_Level_Easy).startsInReverse;
    return MainMenu::mode == Modes::hard && LevelData::Get()->HardLevel(MainMenu::Current_Level_Hard).startsInReverse;
}

// Takes off one turn at most: 370 becomes 10, but 800 becomes 440 and is left to the caller's
// clamp.
float Wrapped(float angle) {
    return angle < -360 ? angle + 360 : angle > 360 ? angle - 360 : angle;
}

}  // namespace

float Orbit::ClampAngle(float angle, float min, float max) {
    return std::clamp(Wrapped(angle), min, max);
}

void Orbit::OnCreate() {
    // The camera is looked up here because OnStart already writes its field of view and far plane
    // through ChangeCameraAngle.
    ClaimOrEvict(instance, *this);
    cam = Owner().GetInChildren<Camera>();
}

void Orbit::OnStart() {
    GetProperties();
    UIManager::instance->CameraIndex = IsReversingLevel() ? secondChase : chase;
    ChangeCameraAngle(UIManager::instance->CameraIndex);
    if (IsReversingLevel()) HUD::instance->Gear();
}

void Orbit::SetStartingPositionOfCamera(Object& start) {
    // The rig takes its own place from the pivot in every frame, so the pivot is the one to move.
    Owner().Parent()->SetWorldPose({start.Position() + axis::up * startHeight, start.Rotation()});
}

// Sets only the numbers, not the rig or the camera. The stop's branch leaves `fieldOfView` as it
// was, and its yaw of -140 holds because Recentre is skipped while passengers are picked up.
void Orbit::GetProperties() {
    currentHeight = -2;
    if (pickingPassengers) {
        currentDistance = 15;
        rotationYAxis = -140;
        rotationXAxis = 10;
    } else {
        currentDistance = distance;
        rotationXAxis = restingPitch;
        fieldOfView = MainMenu::mode == Modes::offroad ? 60 : 55;
    }
}

void Orbit::ChangeCameraAngle(int index) {
    Guarded([&] {
        UIManager& ui = *UIManager::instance;
        // Numbered modes have no cab view. The index goes from 1 to 2, and the UI's own counter
        // moves with it so that the two stay in step.
        if (index == interior && CurrentMode().IsNumbered()) {
            index = secondChase;
            ++ui.CameraIndex;
        }
        // The parking view belongs to the end of a level, so it never replaces the player's stored
        // choice.
        if (index != parking) Preferences::SetInt("CameraAngle", index);

        const BusProperties& bus = playerBus::Properties();
        currentCameraAngle = index;
        target = bus.camPosition.at(index);
        // Must come before GetProperties, which sets a yaw of its own at a stop.
        rotationYAxis = 0;
        GetProperties();
        cam->fieldOfView = fieldOfView;
        cam->farClip = farClipByTier.at(static_cast<int>(DevicePerformanceManager::Tier()));
        bus.rearViewCam->SetActive(false);
        ui.rearViewCamUI->SetActive(false);
        // Overrides what was set above, the camera's lens included, so it has to follow those
        // lines and precede the placing.
        FrameAngle();
        PlaceAtOnce();
    });
}

// The reversing case must be tested before the plain far one. It changes the yaw alone and keeps
// the distance and pitch from GetProperties.
void Orbit::FrameAngle() {
    if (currentCameraAngle == interior) {
        currentHeight = 0;
        currentDistance = 0;
        rotationXAxis = 15;
        cam->fieldOfView = 60;
        cam->farClip = 400;
    } else if (currentCameraAngle == far && IsReversingLevel()) {
        rotationYAxis = 134;
    } else if (currentCameraAngle == far) {
        rotationXAxis = 37;
        currentDistance = 30;
    } else if (currentCameraAngle == parking) {
        ShowParking();
    }
}

// Needs `target` to be the parking anchor already, since the sweep is played by that anchor's own
// animator. With `canDrag` off, OnLateUpdate ignores the finger during it.
void Orbit::ShowParking() {
    currentDistance = 16;
    currentHeight = 3.2f;
    rotationXAxis = 3;
    cam->fieldOfView = 50;
    canDrag = false;

    Object& cutScene = *UIManager::instance->cinematics;
    if (!Tutorials::IsPlaying()) cutScene.Get<Cinematics>()->isSkippable = true;
    cutScene.SetActive(true);
    Animator& sweep = *target->Get<Animator>();
    sweep.SetEnabled(true);
    sweep.Play("sweep");
}

void Orbit::OnLateUpdate() {
    if (!target) return;
    const bool isDragging = UIManager::instance->isTouch && canDrag;
    if (isDragging) ReadDrag();
    Turn();
    // Runs after Turn, so what it eases is first seen in the next frame.
    if (!isDragging && currentCameraAngle == chase && !pickingPassengers) Recentre();
}

void Orbit::ReadDrag() {
    // The newest finger, since an older one is as likely to be on a pedal or the wheel.
    if (Input::Touches().empty()) return;
    const Vec2 movement = Input::Touches().back().movement;
    // Movement adds to the speed rather than to the angle, so the view coasts on after the finger
    // lifts.
    velocityX += xSpeed * movement.x;
    velocityY += ySpeed * movement.y;
}

void Orbit::Turn() {
    rotationYAxis += velocityX;
    const bool isInside = currentCameraAngle == interior;
    // Only the cab limits the yaw; outside it the camera may circle the bus freely.
    if (isInside) rotationYAxis = ClampAngle(rotationYAxis, interiorYLimits.x, interiorYLimits.y);
    const Vec2 pitchLimits = isInside ? interiorXLimits : yNormalLimits;
    rotationXAxis = ClampAngle(rotationXAxis - velocityY, pitchLimits.x, pitchLimits.y);

    PlaceOnPivot();

    // With a smoothTime of 2 at 60 frames a second, each frame takes off a thirtieth of the speed.
    velocityX = Lerp(velocityX, 0, Time::Delta() * smoothTime);
    velocityY = Lerp(velocityY, 0, Time::Delta() * smoothTime);
}

void Orbit::PlaceOnPivot() {
    const Quat rotation = Euler(rotationXAxis, rotationYAxis, 0);
    Owner().SetLocalRotation(rotation);
    // The offset turns with the view, so the camera keeps facing the pivot's surroundings from its
    // far side. With pitch 20, yaw 0, height -2 and distance 20 it comes to about (0, 5, -19.5).
    // In the cab both are 0, and the camera only turns on the spot.
    Owner().SetLocalPosition(rotation * Vec3(0, currentHeight, -currentDistance));
}

void Orbit::PlaceAtOnce() {
    // The pivot keeps its own yaw outside the cab, as it does when it follows the anchor.
    Object& pivot = *Owner().Parent();
    pivot.SetWorldPose({target->Position(), currentCameraAngle == interior ? target->Rotation() : pivot.Rotation()});
    PlaceOnPivot();
}

void Orbit::Recentre() {
    const Ref<CarController> car = Vehicle_MobileButtons::carController;
    // Without a car this is false, and the yaw goes back to 0.
    const bool isReversing = car && car->Speed() > swingSpeed && car->direction < 0;
    rotationYAxis = Lerp(rotationYAxis, isReversing ? 180 : 0, Time::Delta() * smoothTime * yawReturnShare);
    rotationXAxis = Lerp(rotationXAxis, restingPitch, Time::Delta() * smoothTime);
}

}  // namespace kerbside
