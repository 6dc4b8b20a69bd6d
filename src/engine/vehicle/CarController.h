#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/vehicle/Gearbox.h"

namespace kerbside {

class AudioSource;
class Collider;
class RigidBody;
class WheelCollider;

/// Turns a driver's inputs into torque and steering at the wheels of the body on its object. `RigVehicle` wires it.
/// The brake never reverses, and off the gas the vehicle rolls to a stop and holds there. Disabled, it is parked.
class CarController : public Component {
public:
    /// Newton metres. The drive is geared to the vehicle's mass, so the same torque moves every vehicle alike.
    float engineTorque = 5000;
    /// In km/h.
    float maxSpeed = 60;
    float maxReverseSpeed = 20;
    /// Of the vehicle's origin, at full lock and low speed.
    float turningRadius = 8;
    /// On, the forward gears change by themselves; off, the vehicle stays in the gear that it was given.
    bool semiAutomatic = true;
    /// 1 forward, -1 reverse.
    int direction = 1;
    bool engineRunning = false;

    /// From 0 to 1; steering from -1 (left) to 1 (right). Values beyond are limited.
    float gasInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float handbrakeInput = 0;

    /// The wheel in the cab, which is turned about its own Z axis.
    Ref<Object> steeringWheel;
    /// The bodywork. Its parent carries the `BodyJoint` and the `ChassisSway`.
    Ref<Object> chassis;
    /// Its pitch and volume follow the revs.
    Ref<AudioSource> engineSound;

    Ref<RigidBody> body;
    Ref<Collider> hull;
    std::vector<Ref<WheelCollider>> frontWheels;
    std::vector<Ref<WheelCollider>> rearWheels;
    float wheelbase = 5;

    /// In km/h, never negative.
    float Speed() const;
    /// Metres a second along the vehicle's forward; negative when it rolls backwards.
    float ForwardVelocity() const;
    /// The front wheels' angle at full steering input, in degrees. It narrows with speed, so that the tyres hold.
    /// The rear axle then follows a circle of radius wheelbase / tan(angle).
    float SteerLimit() const;
    /// Selects a forward gear from 0, or reverse with -1, and ends when the drive has taken up again.
    /// Start it with `controller->Run(controller->ChangingGear(-1))`.
    Routine ChangingGear(int gear);

private:
    /// After the game's components, so that what they ask for in a step acts in that step.
    int Order() const override { return -engineOrder; }
    void OnCreate() override { Park(); }
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    float Throttle() const;
    float Braking() const;
    /// As a share of the top speed in the chosen direction; negative when rolling the other way.
    float SpeedShare() const;
    /// 1 is all that the engine has.
    float Revs() const;
    float DriveAcceleration() const;
    float BrakeDeceleration() const;
    void Park();
    void Steer();
    void TurnWheels(float acceleration, float deceleration);
    void TurnSteeringWheel();
    void SoundEngine();

    Gearbox gearbox;
    /// The steering input, as far as the wheels have followed it.
    float steering = 0;
    float shownSteering = 0;
    float heardRevs = 0;
    Ref<Object> turnedSteeringWheel;
    Quat steeringWheelAtRest = noRotation;
};

}  // namespace kerbside
