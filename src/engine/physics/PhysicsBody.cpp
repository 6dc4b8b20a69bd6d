/*
 * Moves one rigid body and keeps its object's pose in step with it. In a step, ApplySettings takes
 * up changed fields, Accelerate turns forces into velocity, and Advance turns velocity into a pose
 * and shows it. Between steps the object may stand at a blend of the last two poses, which
 * ShowSimulatedPose undoes. Show remembers the pose and version it leaves behind, and
 * CatchTeleport compares against them to spot outside moves. The Bullet body sits at the centre of
 * mass but the poses at the object's origin, with centerOffset between them.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace kerbside {

namespace {

/// Smaller changes of pose are rounding, such as a new parent brings, and no teleport.
constexpr float leastMove = 0.001f;
constexpr float leastTurn = 0.00001f;
/// Metres, or radians, a second.
constexpr float restingSpeed = 0.05f;
constexpr float leastMass = 0.001f;

/// 1 for each of the three axes from `firstAxis` on that is free, 0 for each that is frozen.
btVector3 FreeAxes(Constraints constraints, Constraints firstAxis) {
    // The division shifts the first axis down to bit 0. If firstAxis were 16, constraints of 48
    // would give 3, which freezes x and y and returns (0, 0, 1).
    const unsigned frozen = static_cast<unsigned>(constraints) / static_cast<unsigned>(firstAxis);
    return btVector3(!(frozen & 1), !(frozen & 2), !(frozen & 4));
}

/// The box around the solid shapes along the axes of `frame`, or a unit cube when there are none.
btDbvtVolume SolidBounds(const std::vector<PhysicsShape*>& shapes, const Pose& frame) {
    std::optional<btDbvtVolume> all;
    for (const PhysicsShape* shape : shapes) {
        if (shape->collider.isTrigger) continue;
        btDbvtVolume bounds = shape->GetForm().BoundsAt(ToBullet(frame).inverseTimes(shape->Placement()));
        if (all) Merge(*all, bounds, bounds);
        all = bounds;
    }
    return all.value_or(btDbvtVolume::FromCR(btVector3(0, 0, 0), 0.5f));
}

}  // namespace

PhysicsBody::PhysicsBody(RigidBody& component) : component(component), rigid(1, nullptr, nullptr, btVector3(1, 1, 1)) {
    // Without the gyroscopic term, which only makes long bodies wobble.
    rigid.setFlags(0);
}

void PhysicsBody::SetKinematic(bool on) {
    if (kinematic == on) return;
    kinematic = on;
    // Speed and forces are dropped in both directions of the switch, so a body that turns dynamic
    // starts from rest.
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    rigid.clearForces();
    if (component.IsLive()) AdoptObjectPose();
}

void PhysicsBody::MoveRotation(Quat rotation) {
    // Held until Advance; a later call before then replaces it.
    nextRotation = glm::normalize(rotation);
    Wake();
}

void PhysicsBody::AddShape(PhysicsShape& shape) {
    shapes.push_back(&shape);
    NoteShapeChanged();
}

void PhysicsBody::RemoveShape(PhysicsShape& shape) {
    std::erase(shapes, &shape);
    NoteShapeChanged();
}

void PhysicsBody::AdoptObjectPose() {
    const Object& object = component.Owner();
    // With all poses equal there is nothing to interpolate, so a teleported object does not glide
    // to its new place.
    pose = previousPose = shownPose = object.WorldPose();
    shownVersion = object.PoseVersion();
    interpolated = false;
    PlaceRigid();
    Wake();
}

void PhysicsBody::CatchTeleport() {
    const Object& object = component.Owner();
    // The version is a cheap first test. It can change without a real move, so the poses are
    // compared as well. After a tiny change shownPose stays as it was, so small drifts add up
    // until they count.
    if (object.PoseVersion() == shownVersion) return;
    shownVersion = object.PoseVersion();

    const Pose found = object.WorldPose();
    const bool moved = glm::distance(found.position, shownPose.position) > leastMove;
    const bool turned = glm::length(found.rotation - shownPose.rotation) > leastTurn;
    if (!moved && !turned) return;
    // An interpolated object stands short of the simulated pose. If only its position was set from
    // outside, the rotation is taken from the simulation, not from the blend, and the other way
    // round.
    if (interpolated) Show({moved ? found.position : pose.position, turned ? found.rotation : pose.rotation});
    // A turn from outside overrides a rotation still waiting for the step; a mere move keeps it.
    if (turned) nextRotation.reset();
    AdoptObjectPose();
}

void PhysicsBody::ShowSimulatedPose() {
    if (interpolated) Show(pose);
    interpolated = false;
}

void PhysicsBody::ShowInterpolatedPose(float fraction) {
    // Leaves a resting object untouched, so its version does not change either.
    if (IsSamePose(previousPose, pose)) return;
    Show({Lerp(previousPose.position, pose.position, fraction), Lerp(previousPose.rotation, pose.rotation, fraction)});
    interpolated = true;
}

void PhysicsBody::ApplySettings() {
    // Changes made meanwhile are not lost: the applied values stay old, and the comparisons below
    // find the difference once the body is dynamic.
    if (kinematic) return;
    if (massIsStale || component.mass != appliedMass || component.centerOfMass != appliedCenter) UpdateMass();
    if (component.constraints != appliedConstraints || component.useGravity != appliedGravity) {
        appliedConstraints = component.constraints;
        appliedGravity = component.useGravity;
        rigid.setLinearFactor(FreeAxes(appliedConstraints, Constraints::FreezePositionX));
        rigid.setAngularFactor(FreeAxes(appliedConstraints, Constraints::FreezeRotationX));
        Wake();
    }
}

void PhysicsBody::Accelerate() {
    constexpr float step = Time::physicsStep;
    const btVector3 gravity(0, component.useGravity ? -PhysicsWorld::gravity : 0, 0);
    const btVector3 linear = rigid.getLinearVelocity() + (gravity + rigid.getTotalForce() * rigid.getInvMass()) * step;
    const btVector3 angular =
        rigid.getAngularVelocity() + rigid.getInvInertiaTensorWorld() * rigid.getTotalTorque() * step;
    // The clamp lets strong drag stop a body but not reverse it: a drag * step of 1.2 would give a
    // factor of -0.2, which becomes 0.
    rigid.setLinearVelocity(linear * Clamp01(1 - component.drag * step));
    rigid.setAngularVelocity(angular * Clamp01(1 - component.angularDrag * step));
    rigid.clearForces();
    ApplyConstraints();
}

btVector3 PhysicsBody::Travel() const {
    return rigid.getLinearVelocity() * Time::physicsStep;
}

bool PhysicsBody::Advance() {
    previousPose = pose;
    // A kinematic body still gets here with a rotation to apply. The previous pose is set before
    // this return, so that a body at rest has two equal poses.
    if (!IsMoving() && !nextRotation) return false;

    if (IsMoving()) Integrate();
    if (nextRotation) {
        // Replaces whatever rotation Integrate arrived at, and the rigid body must then be placed
        // anew around the object's origin.
        pose.rotation = *std::exchange(nextRotation, std::nullopt);
        PlaceRigid();
    }
    Show(pose);
    return true;
}

void PhysicsBody::UpdateMass() {
    massIsStale = false;
    appliedMass = component.mass;
    appliedCenter = component.centerOfMass;

    const btDbvtVolume bounds = SolidBounds(shapes, pose);
    // Bullet takes a mass of zero for an immovable body. The applied mass keeps the unclamped
    // value, or ApplySettings would see a change in every step.
    const float mass = std::max(appliedMass, leastMass);
    const Vec3 squares = FromBullet(bounds.Lengths() * bounds.Lengths());
    // The inertia of a solid box: each axis gets the squares of the other two sides. A mass of 12
    // and sides of 2, 1 and 4 give squares 4, 1, 16 with sum 21, hence (17, 20, 5).
    rigid.setMassProps(mass, ToBullet((Vec3(squares.x + squares.y + squares.z) - squares) * (mass / 12)));
    // A centre set by hand is in the object's unscaled space, while the bounds already include the
    // scale.
    centerOffset = appliedCenter ? *appliedCenter * component.Owner().WorldScale() : FromBullet(bounds.Center());
    // Setting the transform also has Bullet refresh its world inertia, which setMassProps leaves
    // as it was.
    PlaceRigid();
    Wake();
}

void PhysicsBody::ApplyConstraints() {
    rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
    rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
}

void PhysicsBody::Integrate() {
    // The velocities may have changed since Accelerate, so frozen axes are cleared again.
    ApplyConstraints();
    btTransform next;
    // The share is used up here and returns to 1, so a limit lasts for one step. It shortens the
    // turn as well as the path.
    rigid.predictIntegratedTransform(Time::physicsStep * std::exchange(travelShare, 1.0f), next);
    rigid.setCenterOfMassTransform(next);
    pose = FromBullet(next);
    // The inverse of PlaceRigid: back from the centre of mass to the object's origin.
    pose.position -= pose.rotation * centerOffset;
    CountRest();
}

void PhysicsBody::CountRest() {
    const float speed = std::max(rigid.getLinearVelocity().length(), rigid.getAngularVelocity().length());
    // One fast step starts the count again, and a body carried by wheels does not fall asleep.
    restTime = speed < restingSpeed && wheels.empty() ? restTime + Time::physicsStep : 0;
    if (IsMoving()) return;
    // Having just fallen asleep, the body loses its remaining creep, so that it does not resume it
    // on waking.
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
}

void PhysicsBody::PlaceRigid() {
    rigid.setCenterOfMassTransform(ToBullet(Pose{pose * centerOffset, pose.rotation}));
}

void PhysicsBody::Show(const Pose& where) {
    Object& object = component.Owner();
    object.SetWorldPose(where);
    // Read back from the object, since passing through a parent's space may round the pose.
    shownPose = object.WorldPose();
    shownVersion = object.PoseVersion();
}

}  // namespace kerbside
