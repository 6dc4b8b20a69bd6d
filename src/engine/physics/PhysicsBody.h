#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/RigidBody.h"

namespace kerbside {

class PhysicsShape;
class WheelCollider;

/// The simulated side of a `RigidBody`, which owns it: its motion, its sleep, and the pose that its object is shown at.
class PhysicsBody {
public:
    RigidBody& component;
    /// Placed at the centre of mass. Kept up to date only while the body is dynamic.
    btRigidBody rigid;
    /// Those that carry it in this step.
    std::vector<WheelCollider*> wheels;
    /// Where walls pushed on the body in the last step. The tyres of the axle nearest one give way sideways, so that a
    /// vehicle pressed against something can slide along it.
    std::vector<btVector3> pressedAt;

    explicit PhysicsBody(RigidBody& component);

    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool on);
    void MoveRotation(Quat rotation);

    const std::vector<PhysicsShape*>& Shapes() const { return shapes; }
    void AddShape(PhysicsShape& shape);
    void RemoveShape(PhysicsShape& shape);
    void NoteShapeChanged() { massIsStale = true; }

    /// Dynamic and awake.
    bool IsMoving() const { return !kinematic && restTime < timeToSleep; }
    void Wake() { restTime = 0; }
    /// Bodies that touch fall asleep and wake together.
    void ShareRestWith(PhysicsBody& other) { restTime = other.restTime = std::min(restTime, other.restTime); }

    /// Starts afresh from wherever the object is.
    void AdoptObjectPose();
    /// Follows the object if something else has moved it.
    void CatchTeleport();
    /// True while the object is shown somewhere short of the simulated pose.
    bool IsInterpolated() const { return interpolated; }
    void ShowSimulatedPose();
    void ShowInterpolatedPose(float fraction);

    // A step, in order.

    /// Takes up what has changed in the component's public fields.
    void ApplySettings();
    void Accelerate();
    /// How far the velocity carries the body in a whole step.
    btVector3 Travel() const;
    /// Cuts this step's travel short, to that share of it.
    void LimitTravel(float share) { travelShare = std::min(travelShare, share); }
    /// False when the body has stayed where it was.
    bool Advance();

private:
    static constexpr float timeToSleep = 0.5f;

    void UpdateMass();
    void ApplyConstraints();
    void Integrate();
    void CountRest();
    void PlaceRigid();
    void Show(const Pose& where);

    std::vector<PhysicsShape*> shapes;
    bool kinematic = false;
    float restTime = 0;
    float travelShare = 1;
    std::optional<Quat> nextRotation;

    bool massIsStale = true;
    float appliedMass = 0;
    std::optional<Vec3> appliedCenter;
    Constraints appliedConstraints = Constraints::None;
    bool appliedGravity = true;
    /// From the object's origin to the centre of mass, along the object's axes.
    Vec3 centerOffset{0};

    /// The object's, after the last step and after the one before.
    Pose pose;
    Pose previousPose;
    /// What the object was last seen at, to tell other people's moves from ours.
    Pose shownPose;
    std::uint32_t shownVersion = 0;
    bool interpolated = false;
};

}  // namespace kerbside
