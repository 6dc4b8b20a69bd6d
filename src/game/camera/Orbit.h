#pragma once

#include "engine/core/Component.h"
#include "game/level/PlayOrder.h"

namespace kerbside {

class Camera;

/// The level's camera rig. It circles one of the bus's anchors, as a child of the pivot that `OrbitCamera` moves.
class Orbit : public Component {
public:
    /// The camera angles; each is also the place of its anchor in `BusProperties::camPosition`.
    enum Angle { chase, interior, secondChase, far, parking };

    static inline Ref<Orbit> instance;

    float distance = 20;
    float fieldOfView = 55;
    Ref<Object> target;
    int currentCameraAngle = chase;
    float currentHeight = 0;
    float currentDistance = 0;
    /// Degrees a frame for each unit that a finger moves.
    float xSpeed = 1.2f;
    float ySpeed = 1.2f;
    float smoothTime = 2;
    /// Yaw and pitch about the pivot.
    float rotationYAxis = 0;
    float rotationXAxis = 0;
    Vec2 yNormalLimits{0, 45};
    Vec2 interiorXLimits{-15, 15};
    Vec2 interiorYLimits{-50, 50};
    Ref<Camera> cam;
    bool canDrag = true;
    /// The view from the kerb, while the bus is at a stop.
    bool pickingPassengers = false;

    void ChangeCameraAngle(int index);
    void SetStartingPositionOfCamera(Object& start);
    /// Goes back to the ordinary framing, or that of a stop.
    void GetProperties();
    static float ClampAngle(float angle, float min, float max);

private:
    int Order() const override { return playOrder::orbit; }
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void FrameAngle();
    void ShowParking();
    void ReadDrag();
    void Turn();
    void PlaceOnPivot();
    /// A new angle is drawn from its own place even when the pivot and the rig have already moved in this frame, or
    /// move no more in it.
    void PlaceAtOnce();
    void Recentre();

    float velocityX = 0;
    float velocityY = 0;
};

}  // namespace kerbside
