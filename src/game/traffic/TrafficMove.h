#pragma once

#include "engine/core/Component.h"
#include "game/traffic/WaypointManager.h"

namespace kerbside {

class AudioSource;
class RigidBody;

/// `waiting` is at a red light or in its queue; `blocked` is behind anything else.
enum class CarState { notBlocked, waiting, blocked };

/// The driver of a traffic car, on the object that has its body and its horn. It follows a loop of waypoints until its
/// `TrafficDetector` stops it, and then looks every two seconds whether the way has cleared. Disabled, it brakes.
class TrafficMove : public Component {
public:
    static constexpr const char* carTag = "Traffic";
    static constexpr const char* waypointTag = "Waypoint";

    /// The point being driven to, a child of a `WaypointManager`.
    Ref<Object> target;
    /// Where the driver's looks ahead begin.
    Ref<Object> trafficDetector;
    /// Times the physics step, this is metres a second.
    float moveSpeed = 500;
    float rotSpeed = 1;
    float downForce = 0.5f;
    /// What keeps a stopped car from going on.
    LayerMask trafficLayer = 0;
    /// Where `SetTarget` looks for a point.
    LayerMask waypoint = 0;

    CarState currentState = CarState::notBlocked;
    bool canMove = true;
    bool turning = false;
    /// The cars and buses inside the detector.
    int blockCounter = 0;
    bool playerClose = false;
    /// The place of `target` in the loop.
    int index = 0;
    Lane currentLane = Lane::right;
    Ref<WaypointManager> waypointManager;
    Ref<AudioSource> hornSound;

    /// Heads for whichever waypoint lies straight ahead.
    void SetTarget();

private:
    static constexpr float blockCheckInterval = 2;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override { PassWaypoint(other); }
    /// A car that rolled into its waypoint while disabled would otherwise circle inside it for ever.
    void OnTriggerStay(Collider& other) override { PassWaypoint(other); }

    void Drive();
    void StandStill();
    void HonkNowAndThen();
    bool IsWayBlocked() const;
    void PassWaypoint(Collider& reached);

    Ref<RigidBody> rb;
    float blockCheckTime = blockCheckInterval;
    float hornTime = 0;
};

}  // namespace kerbside
