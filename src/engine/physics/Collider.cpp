/*
 * Ties a collider to the simulation while it is live: OnEnable obtains its shape and OnDisable
 * gives it up.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Simulation.h"
#include "engine/render/Mesh.h"

namespace kerbside {

Collider::Collider(Geometry geometry, Vec3 center) : geometry(std::move(geometry)), center(center) {
    // The parameter of the same name has been moved from by now, hence the member.
    const auto* triangles = std::get_if<Triangles>(&this->geometry);
    if (triangles && (!triangles->mesh || triangles->mesh->Indices().empty())) Fail("A mesh collider needs triangles");
}

Collider::~Collider() = default;

Collider& Collider::AsTrigger() {
    isTrigger = true;
    return *this;
}

void Collider::SetGeometry(Geometry newGeometry) {
    geometry = std::move(newGeometry);
    // The shape builds its new form at its next Follow.
    if (shape) shape->Invalidate();
}

Ref<RigidBody> Collider::AttachedBody() const {
    return Owner().GetInParents<RigidBody>();
}

void Collider::OnEnable() {
    shape = Simulation::Get().AddShape(*this);
}

void Collider::OnDisable() {
    // The simulation is told while the shape still exists.
    Simulation::Get().Remove(*shape);
    shape.reset();
}

}  // namespace kerbside
