/*
 * Assembles a drivable vehicle on an object from a rig's measurements. RigVehicle adds the body
 * first, because the controller and the chassis sway both refer to it, then hangs the other parts
 * on the vehicle and stores them in the controller. The measurements are taken from an origin on
 * the ground, midway between the axles, with x to the right, y up and z forward.
 */
#include "engine/vehicle/VehicleRig.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BodyJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/ChassisSway.h"

namespace kerbside {

namespace {

/// Metres under the hull: enough for the overhangs to clear a kerb, and little enough to hit a cone.
constexpr float groundClearance = 0.42f;
/// Far lower than the middle of a tall body, which would roll it over.
constexpr float centerOfMassHeight = 0.6f;
constexpr float angularDrag = 0.5f;

RigidBody& AddBody(Object& vehicle, const VehicleRig& rig) {
    RigidBody& body = vehicle.Add<RigidBody>(rig.mass);
    body.centerOfMass = Vec3(0, centerOfMassHeight, 0);
    body.angularDrag = angularDrag;
    return body;
}

Collider& AddHull(Object& vehicle, const VehicleRig& rig) {
    // How far the body reaches below the clearance, or 0 if it does not. A body 2.6 high centred
    // at 1.5 has its underside at 0.2, so 0.22 is cut.
    const float cut = std::max(groundClearance - (rig.bodyCenter.y - rig.bodySize.y / 2), 0.0f);
    // Raising the centre by half the cut keeps the top in place: here the height becomes 2.38 and
    // the centre 1.61, with the top still at 2.8.
    return vehicle.Add<BoxCollider>(rig.bodySize - axis::up * cut, rig.bodyCenter + axis::up * (cut / 2));
}

void AddWheels(Object& vehicle, const VehicleRig& rig, CarController& controller) {
    constexpr std::array names{"Front Left", "Front Right", "Rear Left", "Rear Right"};
    // CarController::Steer reads a front wheel's local x as its distance from the centre line, so
    // this group has to stay centred on the vehicle.
    Object& group = vehicle.AddChild("Wheel Colliders");
    for (std::size_t index = 0; index < names.size(); ++index) {
        const bool isFront = index < 2;
        const bool isLeft = index % 2 == 0;
        // A track of 2 and a wheelbase of 5 put the front left hub at x -1, z 2.5. The rig's wheel
        // models must follow the order of the names.
        const Vec3 hub(rig.track / (isLeft ? -2 : 2), rig.wheelRadius, rig.wheelbase / (isFront ? 2 : -2));
        WheelCollider& wheel = group.AddChild(names[index], hub).Add<WheelCollider>();
        wheel.radius = rig.wheelRadius;
        wheel.model = rig.wheelModels[index];
        (isFront ? controller.frontWheels : controller.rearWheels).emplace_back(wheel);
    }
}

/// Returns the chassis.
Object& MountChassis(Object& vehicle, const VehicleRig& rig, RigidBody& body) {
    // The sway turns this object, so the bodywork leans about a point at hub height.
    Object& mount = vehicle.AddChild("Chassis Joint", axis::up * rig.wheelRadius);
    ChassisSway& sway = mount.Add<ChassisSway>();
    // ChassisSway uses its body and joint without testing them, so both must be set before it
    // first steps.
    sway.body = body;
    sway.joint = mount.Add<BodyJoint>();

    Object& chassis = rig.chassis ? *rig.chassis : vehicle.AddChild("Chassis");
    chassis.SetParent(mount);
    return chassis;
}

AudioSource& AddEngineSound(Object& vehicle) {
    AudioSource& source = vehicle.AddChild("All Audio Sources").Add<AudioSource>();
    // CarController only starts the sound when it is not playing, and looping keeps it going in
    // between.
    source.loop = true;
    return source;
}

}  // namespace

CarController& RigVehicle(Object& vehicle, const VehicleRig& rig) {
    RigidBody& body = AddBody(vehicle, rig);
    // Its references are filled in after it is added; Park, which its OnCreate calls, does nothing
    // while there is no body.
    CarController& controller = vehicle.Add<CarController>();
    controller.body = body;
    controller.hull = AddHull(vehicle, rig);
    controller.wheelbase = rig.wheelbase;
    controller.chassis = MountChassis(vehicle, rig, body);
    controller.engineSound = AddEngineSound(vehicle);
    AddWheels(vehicle, rig, controller);
    return controller;
}

}  // namespace kerbside
