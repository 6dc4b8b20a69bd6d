#include "engine/vehicle/CarController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace kerbside {

namespace {

constexpr float kmhPerMetreASecond = 3.6f;

// Accelerations, in metres a second squared.
constexpr float pullPerTorque = 3.1f / 5000;
constexpr float mostPull = 4.6f;
constexpr float fullBraking = 7.5f;
constexpr float engineBraking = 1.0f;
/// Stops the last of a roll, and holds on any slope that the engine can climb.
constexpr float holdBraking = 3.5f;
/// What full lock may ask of the tyres sideways. A bus corners gently, and so a held key takes a bend at any speed
/// instead of throwing the bus across the road.
constexpr float mostCornering = 3.5f;

/// The share of the pull that is gone at top speed, and the share that is left during a gear change.
constexpr float pullFade = 0.55f;
constexpr float pullWhileShifting = 0.4f;
/// The share of the top speed over which the pull is taken away below it, and the brakes come on above it.
constexpr float governorBand = 0.03f;
/// Metres a second.
constexpr float crawlingSpeed = 0.6f;
/// Full locks a second.
constexpr float steeringRate = 4;
/// Degrees at full lock.
constexpr float steeringWheelLock = 200;

/// The hull glides along walls, but a vehicle without wheels grinds to a halt on it.
constexpr float glidingFriction = 0.05f;
constexpr float grindingFriction = 0.8f;

constexpr float idlePitch = 0.75f;
constexpr float fullPitch = 1.75f;
constexpr float idleVolume = 0.35f;
constexpr float fullVolume = 0.7f;
/// The revs that full gas gives at a standstill, as a share of all there are.
constexpr float launchRevs = 0.35f;

/// Eases a value that is shown or heard towards the simulation's, which moves in steps.
float Ease(float shown, float actual, float ratePerSecond) {
    return Lerp(shown, actual, 1 - std::exp(-ratePerSecond * Time::Delta()));
}

}  // namespace

float CarController::Speed() const {
    return glm::length(body->Velocity()) * kmhPerMetreASecond;
}

float CarController::ForwardVelocity() const {
    return glm::dot(body->Velocity(), Owner().Forward());
}

float CarController::SteerLimit() const {
    const float tightest = std::sqrt(std::max(turningRadius * turningRadius - wheelbase * wheelbase / 4, 1.0f));
    const float velocity = ForwardVelocity();
    return Degrees(std::atan(wheelbase / std::max(tightest, velocity * velocity / mostCornering)));
}

Routine CarController::ChangingGear(int gear) {
    direction = gear < 0 ? -1 : 1;
    gearbox.Select(gear);
    while (gearbox.IsShifting() && IsLive()) co_await NextFrame();
}

void CarController::OnDisable() {
    Park();
    if (engineSound) engineSound->Stop();
}

void CarController::OnPhysicsStep() {
    gearbox.Advance(Time::physicsStep);
    if (semiAutomatic && direction > 0) gearbox.ShiftToSuit(SpeedShare());
    Steer();
    TurnWheels(DriveAcceleration(), BrakeDeceleration());

    const bool hasWheels = std::ranges::any_of(rearWheels, [](const auto& wheel) { return wheel->IsLive(); });
    if (hull) hull->friction = hasWheels ? glidingFriction : grindingFriction;
}

void CarController::OnUpdate() {
    TurnSteeringWheel();
    SoundEngine();
}

float CarController::Throttle() const {
    return engineRunning ? Clamp01(gasInput) * (1 - Braking()) : 0;
}

float CarController::Braking() const {
    return Clamp01(std::max(brakeInput, handbrakeInput));
}

float CarController::SpeedShare() const {
    const float topSpeed = direction < 0 ? std::min(maxReverseSpeed, maxSpeed) : maxSpeed;
    return ForwardVelocity() * (direction < 0 ? -1 : 1) * kmhPerMetreASecond / std::max(topSpeed, 1.0f);
}

float CarController::Revs() const {
    return SpeedShare() / (direction < 0 ? 1 : gearbox.Reach());
}

float CarController::DriveAcceleration() const {
    const float pull = std::min(engineTorque * pullPerTorque * (1 - pullFade * Clamp01(SpeedShare())), mostPull);
    const float governor = Clamp01((1 - std::max(SpeedShare(), Revs())) / governorBand);
    return pull * Throttle() * governor * (gearbox.IsShifting() ? pullWhileShifting : 1) * (direction < 0 ? -1 : 1);
}

float CarController::BrakeDeceleration() const {
    const bool isCoasting = Throttle() == 0;
    const bool isCrawling = std::abs(ForwardVelocity()) < crawlingSpeed;
    // Gas against the way that the vehicle rolls stops it first.
    const bool isHeld = isCoasting ? isCrawling : SpeedShare() < 0 && !isCrawling;
    const float overspeed = Clamp01((SpeedShare() - 1) / governorBand);
    return std::max(
        {fullBraking * Braking(), isHeld ? holdBraking : 0, holdBraking * overspeed, isCoasting ? engineBraking : 0});
}

void CarController::Park() {
    if (body) TurnWheels(0, fullBraking);
}

void CarController::Steer() {
    steering = MoveTowards(steering, std::clamp(steerInput, -1.0f, 1.0f), steeringRate * Time::physicsStep);
    const float curvature = std::tan(Radians(steering * SteerLimit())) / wheelbase;
    // Each wheel is square to the centre of the turn, so that none of them scrubs.
    for (const Ref<WheelCollider>& wheel : frontWheels) {
        const float offset = wheel->Owner().LocalPosition().x;
        wheel->steerAngle = Degrees(std::atan2(wheelbase * curvature, 1 - offset * curvature));
    }
}

void CarController::TurnWheels(float acceleration, float deceleration) {
    const float massPerWheel = body->mass / static_cast<float>(frontWheels.size() + rearWheels.size());
    for (const auto* axle : {&frontWheels, &rearWheels}) {
        for (const Ref<WheelCollider>& wheel : *axle) {
            if (!wheel) continue;
            wheel->motorTorque = massPerWheel * acceleration * wheel->radius;
            wheel->brakeTorque = massPerWheel * deceleration * wheel->radius;
        }
    }
}

void CarController::TurnSteeringWheel() {
    if (!steeringWheel) return;
    if (steeringWheel != turnedSteeringWheel) {
        turnedSteeringWheel = steeringWheel;
        steeringWheelAtRest = steeringWheel->LocalRotation();
    }
    constexpr float easing = 15;
    shownSteering = Ease(shownSteering, steering, easing);
    steeringWheel->SetLocalRotation(steeringWheelAtRest * Euler(0, 0, -shownSteering * steeringWheelLock));
}

void CarController::SoundEngine() {
    if (!engineSound) return;
    if (!engineRunning) return engineSound->Stop();

    constexpr float easing = 6;
    heardRevs = Ease(heardRevs, Clamp01(std::max(Revs(), Throttle() * launchRevs)), easing);
    engineSound->pitch = Lerp(idlePitch, fullPitch, heardRevs);
    engineSound->volume = Lerp(idleVolume, fullVolume, (heardRevs + Throttle()) / 2);
    if (!engineSound->IsPlaying()) engineSound->Play();
}

}  // namespace kerbside
