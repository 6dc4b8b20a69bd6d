/*
 * Reaches the bus through the level controller on each call and caches nothing, so the controller
 * must have its player and body set first.
 */
#include "game/level/PlayerBus.h"

#include "engine/physics/BodyJoint.h"
#include "engine/physics/RigidBody.h"
#include "game/garage/BusProperties.h"
#include "game/level/GameManager.h"

namespace kerbside::playerBus {

Object& Get() {
    return *GameManager::instance->player;
}

BusProperties& Properties() {
    return *Get().Get<BusProperties>();
}

RigidBody& Body() {
    return *GameManager::instance->playeRigidBody;
}

void SetSway(JointMotion motion) {
    if (const auto joint = Get().GetInChildren<BodyJoint>()) joint->angularXMotion = motion;
}

void HoldAbove(const Object& place, float height) {
    RigidBody& body = Body();
    // The body stays kinematic on return, so the caller must release it, as
    // UIManager::DisableKinematic does after a respawn.
    body.SetKinematic(true);
    body.SetVelocity(Vec3(0));
    body.SetAngularVelocity(Vec3(0));
    Get().SetWorldPose({place.Position() + axis::up * height, place.Rotation()});
}

}  // namespace kerbside::playerBus
