/*
 * Keeps a collider's form, placement and bounds in step with its object, and registers the shape
 * with its body. Follow does the updating, and Moves counts the times it found a change.
 */
#include "engine/physics/PhysicsShape.h"

#include "engine/physics/PhysicsBody.h"

namespace kerbside {

PhysicsShape::PhysicsShape(Collider& collider, std::uint32_t id)
    : collider(collider), object(collider.Owner()), id(id) {}

bool PhysicsShape::Follow() {
    followedVersion = object.PoseVersion();
    if (!form || object.WorldScale() != scale) {
        scale = object.WorldScale();
        form = std::make_unique<ShapeForm>(collider.GetGeometry(), scale);
        // The body derives its inertia and default centre of mass from these bounds.
        if (body) body->NoteShapeChanged();
    } else if (IsSamePose(object.WorldPose(), pose)) {
        return false;
    }
    pose = object.WorldPose();
    // The centre is scaled before it is turned: (0, 1, 0) at a scale of 2 lies 2 along the
    // object's own y axis.
    placement = ToBullet(Pose{pose * (collider.Center() * scale), pose.rotation});
    bounds = form->BoundsAt(placement);
    ++moves;
    return true;
}

void PhysicsShape::SetBody(PhysicsBody* newBody) {
    if (body) body->RemoveShape(*this);
    body = newBody;
    if (body) body->AddShape(*this);
}

PhysicsBody* PhysicsShape::DynamicBody() const {
    return body && !body->IsKinematic() ? body : nullptr;
}

btVector3 PhysicsShape::Travel() const {
    return body ? body->Travel() : btVector3(0, 0, 0);
}

}  // namespace kerbside
