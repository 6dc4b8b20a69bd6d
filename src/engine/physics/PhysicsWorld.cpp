/*
 * Offers ray casts and the stages of a frame on top of the simulation. BeginStep brings objects
 * back to their simulated poses, Step advances the simulation and then reports its contacts, and
 * Interpolate shows poses between the last two steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Simulation.h"

namespace kerbside {

namespace {

/// Far beyond any level, and still short enough for a hit to be placed exactly.
constexpr float longestRay = 10000;

}  // namespace

PhysicsWorld::PhysicsWorld()
    : simulation(std::make_unique<Simulation>()), dispatcher(std::make_unique<ContactDispatcher>()) {}

PhysicsWorld::~PhysicsWorld() = default;

std::optional<RayHit> PhysicsWorld::RayCast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                            Triggers triggers) {
    // Keeps the end point finite even for an infinite distance.
    const float length = std::clamp(maxDistance, 0.0f, longestRay);
    const Vec3 span = Normalized(direction) * length;
    // Without a length there is no segment to test.
    if (span == Vec3(0)) return {};

    simulation->CatchUp();
    const auto hit = simulation->Cast({ToBullet(origin), ToBullet(origin + span)}, [&](const PhysicsShape& shape) {
        return (layers & MaskOf(shape.object.layer)) && (triggers == Triggers::Hit || !shape.collider.isTrigger);
    });
    if (!hit) return {};
    const RayCrossing& crossing = hit->crossing;
    // The fraction runs along the clamped span: 0.2 of a 50 m ray is a hit at 10 m.
    return RayHit{hit->shape->collider, origin + span * crossing.fraction, FromBullet(crossing.normal),
                  length * crossing.fraction};
}

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    simulation->SetLayersCollide(layerA, layerB, collide);
}

void PhysicsWorld::BeginStep() {
    // Teleports are caught first, since showing the simulated pose would overwrite an outside move
    // and the record of it.
    for (PhysicsBody* body : simulation->Bodies()) body->CatchTeleport();
    for (PhysicsBody* body : simulation->Bodies()) body->ShowSimulatedPose();
}

void PhysicsWorld::Step() {
    // Callbacks run after the simulation's step has returned, so what they change does not disturb
    // a step under way.
    dispatcher->Dispatch(simulation->Step());
}

void PhysicsWorld::Interpolate(float fraction) {
    for (PhysicsBody* body : simulation->Bodies()) body->CatchTeleport();
    for (PhysicsBody* body : simulation->Bodies()) body->ShowInterpolatedPose(fraction);
}

}  // namespace kerbside
