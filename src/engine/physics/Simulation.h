#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <unordered_map>

#include "engine/core/Current.h"
#include "engine/physics/Broadphase.h"

namespace kerbside {

class WheelCollider;

/// The inside of the `PhysicsWorld`, which owns it: the live bodies, shapes and wheels, and the step that moves them.
/// It drives Bullet's tree, contact finders and solver itself, where Bullet's own world would visit all the scenery
/// several times a step and pair up whole bodies instead of colliders. It never calls into the game.
class Simulation : public Current<Simulation> {
public:
    Simulation();

    void Add(PhysicsBody& body);
    void Remove(PhysicsBody& body);
    std::unique_ptr<PhysicsShape> AddShape(Collider& collider);
    void Remove(PhysicsShape& shape);
    void Add(WheelCollider& wheel);
    void Remove(WheelCollider& wheel);

    const std::vector<PhysicsBody*>& Bodies() const { return bodies; }
    /// The nearest live body at or above an object, or null.
    PhysicsBody* BodyAt(Object& object) const;

    void SetLayersCollide(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const { return !(layersApart.at(layerA) & MaskOf(layerB)); }

    /// Takes in whatever the game has added or moved.
    void CatchUp();
    /// As things stood at the last `CatchUp`.
    std::optional<ShapeHit> Cast(const RaySegment& ray, const std::function<bool(const PhysicsShape&)>& accepts) const {
        return broadphase.Cast(ray, accepts);
    }
    /// What touches after the step, in the order of the keys. The list lasts until the next step.
    const std::vector<Contact>& Step();

private:
    void CatchUp(PhysicsShape& shape);
    void Accelerate();
    void SolveContacts();
    void Advance();
    void ListContacts();
    void ChooseRole(ShapePair& pair) const;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher narrowphase;
    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo solverSettings;
    btCollisionObject scenery;
    Broadphase broadphase;

    std::vector<PhysicsBody*> bodies;
    std::unordered_map<const Object*, PhysicsBody*> bodyOfObject;
    std::vector<PhysicsShape*> shapes;
    std::uint32_t shapesMade = 0;
    std::vector<WheelCollider*> wheels;
    /// For each layer, those that it passes through.
    std::array<LayerMask, 32> layersApart{};

    std::vector<Contact> contacts;
    // Kept between calls only for their storage.
    std::vector<PhysicsShape*> staleShapes;
    std::vector<btCollisionObject*> solvedBodies;
    std::vector<btPersistentManifold*> manifolds;
};

}  // namespace kerbside
