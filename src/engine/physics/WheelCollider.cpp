/*
 * Registers a wheel with the simulation while it is enabled, and poses its model from the lift and
 * rolling speed that WheelSolver wrote.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/Simulation.h"

namespace kerbside {

namespace {

/// Metres a second. It smooths the steps of the simulation and the edge of a kerb.
constexpr float shownLiftSpeed = 3;

}  // namespace

// With a radius of 0.5 m, 10 m/s gives about 191.
float WheelCollider::Rpm() const {
    return rollingSpeed / (2 * pi * radius) * 60;
}

void WheelCollider::OnEnable() {
    Simulation::Get().Add(*this);
}

void WheelCollider::OnDisable() {
    Simulation::Get().Remove(*this);
    grounded = false;
    rollingSpeed = 0;
}

void WheelCollider::OnUpdate() {
    if (!model) return;
    // A new model's current pose becomes its rest pose; later updates start from that, so offsets
    // do not pile up.
    if (model != posedModel) {
        posedModel = model;
        modelAtRest = {model->LocalPosition(), model->LocalRotation()};
    }
    shownLift = MoveTowards(shownLift, std::min(lift, suspensionTravel), shownLiftSpeed * Time::Delta());
    shownRoll = std::fmod(shownRoll + Degrees(rollingSpeed / radius) * Time::Delta(), 360.0f);
    model->SetLocalPosition(modelAtRest.position + axis::up * shownLift);
    model->SetLocalRotation(Euler(shownRoll, steerAngle, 0) * modelAtRest.rotation);
}

}  // namespace kerbside
