#pragma once

#include <memory>
#include <optional>

#include "engine/core/Current.h"
#include "engine/core/Object.h"

namespace kerbside {

class Collider;
class ContactDispatcher;
class Simulation;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Whether a ray can hit triggers.
enum class Triggers { Hit, Ignore };

/// Simulates every live body, collider and wheel. The engine owns it.
class PhysicsWorld : public Current<PhysicsWorld> {
public:
    /// Metres a second squared, downwards.
    static constexpr float gravity = 9.81f;

    PhysicsWorld();
    ~PhysicsWorld();

    /// The nearest collider on one of the layers. A ray does not hit a collider that it starts inside.
    std::optional<RayHit> RayCast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = allLayers,
                                  Triggers triggers = Triggers::Hit);

    /// Whether colliders on two layers block each other and set off each other's triggers. At first all do.
    void SetLayersCollide(int layerA, int layerB, bool collide);

    /// Gives the bodies' objects their simulated poses. Comes before the components' `OnPhysicsStep`.
    void BeginStep();
    /// Advances by `Time::physicsStep` and makes the contact calls.
    void Step();
    /// Puts the bodies' objects that far, from 0 to 1, between their last two simulated poses.
    void Interpolate(float fraction);

private:
    std::unique_ptr<Simulation> simulation;
    std::unique_ptr<ContactDispatcher> dispatcher;
};

}  // namespace kerbside
