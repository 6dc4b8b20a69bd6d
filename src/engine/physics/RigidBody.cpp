/*
 * Passes the component's calls on to a `PhysicsBody` that exists as long as the component does,
 * converting vectors to and from Bullet's types. Enabling and disabling only add that body to the
 * simulation and take it out, so its state can be used in between.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Simulation.h"

namespace kerbside {

RigidBody::RigidBody(float mass) : mass(mass), body(std::make_unique<PhysicsBody>(*this)) {}

// Defaulted here, where `PhysicsBody` is a complete type that `unique_ptr` can delete.
RigidBody::~RigidBody() = default;

bool RigidBody::IsKinematic() const {
    return body->IsKinematic();
}

void RigidBody::SetKinematic(bool kinematic) {
    body->SetKinematic(kinematic);
}

Vec3 RigidBody::Velocity() const {
    return FromBullet(body->rigid.getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // Setting the velocity that the body already has does not wake it.
    if (IsKinematic() || velocity == Velocity()) return;
    body->rigid.setLinearVelocity(ToBullet(velocity));
    body->Wake();
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(body->rigid.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (IsKinematic() || velocity == AngularVelocity()) return;
    body->rigid.setAngularVelocity(ToBullet(velocity));
    body->Wake();
}

void RigidBody::AddForce(Vec3 force) {
    if (IsKinematic()) return;
    body->rigid.applyCentralForce(ToBullet(force));
    body->Wake();
}

void RigidBody::MoveRotation(Quat rotation) {
    body->MoveRotation(rotation);
}

bool RigidBody::IsSleeping() const {
    return !body->IsMoving();
}

void RigidBody::OnEnable() {
    body->AdoptObjectPose();
    Simulation::Get().Add(*body);
}

void RigidBody::OnDisable() {
    Simulation::Get().Remove(*body);
}

}  // namespace kerbside
