#pragma once

#include <array>

#include "engine/core/Object.h"

namespace kerbside {

class CarController;

/// What `RigVehicle` needs to know. The vehicle's origin is on the ground, midway between its axles.
struct VehicleRig {
    float mass = 9000;
    /// The box around the bodywork. The hull stops short of the ground however low this reaches.
    Vec3 bodySize{2.5f, 2.8f, 10};
    Vec3 bodyCenter{0, 1.85f, 0};
    float wheelbase = 5.2f;
    /// Between the middles of the left and right tyres.
    float track = 2.1f;
    float wheelRadius = 0.5f;
    /// Front left, front right, rear left, rear right: children of the vehicle, already in place, with their origins
    /// at the hubs. Any may be empty.
    std::array<Ref<Object>, 4> wheelModels;
    /// A child of the vehicle with everything that sways. May be empty.
    Ref<Object> chassis;
};

/// Makes an object a vehicle. The object gets a `RigidBody`, a `BoxCollider` and the `CarController`, and the children
/// "Wheel Colliders", "All Audio Sources" and "Chassis Joint", under which the chassis is moved.
/// The engine is silent until the controller's `engineSound` is given a clip.
CarController& RigVehicle(Object& vehicle, const VehicleRig& rig);

}  // namespace kerbside
