/*
 * Moves the live bodies one fixed step at a time, holding bodies, shapes and wheels as plain
 * pointers that must stay valid until they are removed. A step takes in outside changes, applies
 * forces and wheels, solves contacts, advances the bodies and then lists what touches. The stages
 * share the broadphase's pairs, whose roles decide which are solved as solid and which are only
 * tested for overlap. Adding or removing a body merely marks or detaches shapes; CatchUp later
 * assigns them.
 */
#include "engine/physics/Simulation.h"

#include <algorithm>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelSolver.h"

namespace kerbside {

namespace {

/// Contacts beyond this many come from the heap.
constexpr int pooledContacts = 256;
/// The share of an overlap that each step pushes out.
constexpr float pushOutRate = 0.4f;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = pooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = pooledContacts;
    return info;
}

/// An order that is the same in every run but has nothing to do with place. The tree does not balance itself, and
/// a road's pieces filed one after another would make a list of it.
std::uint32_t ScatteredOrder(const PhysicsShape* shape) {
    constexpr std::uint32_t goldenRatio = 2654435761u;
    // The factor is odd, so the wrapped 32-bit product differs for different ids and the sort has
    // no ties. Ids 1, 2, 3 and 4 come out in the order 2, 4, 1, 3.
    return shape->id * goldenRatio;
}

}  // namespace

// The dispatcher keeps a pointer to the configuration, which is declared before it and therefore
// outlives it.
Simulation::Simulation() : configuration(SmallPools()), narrowphase(&configuration) {
    // A contact lasts up to the same small gap, however large the shapes are.
    narrowphase.setDispatcherFlags(0);
    solverSettings.m_timeStep = Time::physicsStep;
    // At 0.4, an overlap of 10 cm shrinks to about 6 cm after one step and 3.6 cm after two.
    solverSettings.m_erp2 = pushOutRate;
    // Pushing out of an overlap of any depth adds no speed.
    solverSettings.m_splitImpulsePenetrationThreshold = 0;
}

void Simulation::Add(PhysicsBody& body) {
    Object& object = body.component.Owner();
    bodies.push_back(&body);
    bodyOfObject[&object] = &body;
    // A shape finds its body when it is made anew.
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
        if (collider->shape) collider->shape->Invalidate();
    }
}

void Simulation::Remove(PhysicsBody& body) {
    std::erase(bodies, &body);
    bodyOfObject.erase(&body.component.Owner());
    // SetBody(nullptr) has to take the shape out of the body's list, or this loop would not end.
    // Invalidating lets the next CatchUp look for another body further up.
    while (!body.Shapes().empty()) {
        PhysicsShape& shape = *body.Shapes().back();
        shape.SetBody(nullptr);
        shape.Invalidate();
    }
}

std::unique_ptr<PhysicsShape> Simulation::AddShape(Collider& collider) {
    auto shape = std::make_unique<PhysicsShape>(collider, ++shapesMade);
    shape->slot = shapes.size();
    shapes.push_back(shape.get());
    return shape;
}

void Simulation::Remove(PhysicsShape& shape) {
    broadphase.Remove(shape);
    shape.SetBody(nullptr);
    // The last shape fills the gap, so removal needs no search: with three shapes, removing slot 0
    // moves the one in slot 2 there. This also holds when the shape is itself the last.
    shapes.back()->slot = shape.slot;
    shapes[shape.slot] = shapes.back();
    shapes.pop_back();
}

void Simulation::Add(WheelCollider& wheel) {
    wheels.push_back(&wheel);
}

void Simulation::Remove(WheelCollider& wheel) {
    std::erase(wheels, &wheel);
}

PhysicsBody* Simulation::BodyAt(Object& object) const {
    if (const auto found = bodyOfObject.find(&object); found != bodyOfObject.end()) return found->second;
    const Ref<Object> parent = object.Parent();
    return parent ? BodyAt(*parent) : nullptr;
}

void Simulation::SetLayersCollide(int layerA, int layerB, bool collide) {
    // Both directions are written, so LayersCollide gives the same answer whichever layer comes
    // first. A layer outside 0 to 31 makes at() throw.
    for (const auto& [layer, other] : {std::pair(layerA, layerB), std::pair(layerB, layerA)}) {
        LayerMask& apart = layersApart.at(layer);
        apart = collide ? apart & ~MaskOf(other) : apart | MaskOf(other);
    }
}

void Simulation::CatchUp() {
    for (PhysicsBody* body : bodies) body->CatchTeleport();
    staleShapes.clear();
    for (PhysicsShape* shape : shapes) {
        if (shape->IsStale()) staleShapes.push_back(shape);
    }
    std::ranges::sort(staleShapes, {}, ScatteredOrder);
    for (PhysicsShape* shape : staleShapes) CatchUp(*shape);
}

const std::vector<Contact>& Simulation::Step() {
    CatchUp();
    Accelerate();
    SolveContacts();
    Advance();
    ListContacts();
    return contacts;
}

void Simulation::CatchUp(PhysicsShape& shape) {
    PhysicsBody* body = BodyAt(shape.object);
    const bool isNewToBody = body != shape.GetBody();
    // An interpolated pose is only for show, and the shape is already where the body really is.
    if (!isNewToBody && body && body->IsInterpolated() && shape.HasForm()) return;

    if (isNewToBody) shape.SetBody(body);
    const bool isRemade = !shape.HasForm();
    // Follow stands first in the condition so that it runs even for a shape that has just changed
    // bodies.
    if (!shape.Follow() && !isNewToBody) return;
    shape.NoteJump();
    if (isNewToBody || isRemade) {
        broadphase.Refile(shape);
    } else {
        broadphase.Place(shape);
    }
}

void Simulation::Accelerate() {
    // The lists are rebuilt each step, so a wheel whose object has moved to another parent serves
    // its new body.
    for (PhysicsBody* body : bodies) body->wheels.clear();
    for (WheelCollider* wheel : wheels) {
        if (PhysicsBody* body = BodyAt(wheel->Owner())) body->wheels.push_back(wheel);
    }
    for (PhysicsBody* body : bodies) {
        body->ApplySettings();
        // A body with wheels is woken before IsMoving is asked, so that it does not rest while its
        // springs carry it.
        if (!body->wheels.empty()) body->Wake();
        if (body->IsMoving()) body->Accelerate();
        // This follows Accelerate because the solver works on velocities that already include this
        // step's gravity.
        if (!body->wheels.empty()) WheelSolver(*this, *body).Solve();
        // WheelSolver has just read these points from the previous step, so they may not be
        // cleared any earlier.
        body->pressedAt.clear();
        if (!body->IsMoving()) continue;
        for (PhysicsShape* shape : body->Shapes()) broadphase.Place(*shape);
    }
}

void Simulation::SolveContacts() {
    manifolds.clear();
    for (auto& [ids, pair] : broadphase.GetPairs()) {
        ChooseRole(pair);
        if (pair.GetRole() != ShapePair::Role::Solid) continue;
        pair.FindContacts(narrowphase, scenery);
    }
    // Only now is it known who has been woken.
    for (auto& [ids, pair] : broadphase.GetPairs()) {
        if (pair.GetRole() != ShapePair::Role::Solid) continue;
        if (btPersistentManifold* manifold = pair.ContactsToSolve()) manifolds.push_back(manifold);
    }
    if (manifolds.empty()) return;

    solvedBodies.clear();
    for (PhysicsBody* body : bodies) {
        if (body->IsMoving()) solvedBodies.push_back(&body->rigid);
    }
    solver.solveGroup(solvedBodies.data(), static_cast<int>(solvedBodies.size()), manifolds.data(),
                      static_cast<int>(manifolds.size()), nullptr, 0, solverSettings, nullptr, &narrowphase);
}

void Simulation::Advance() {
    for (auto& [ids, pair] : broadphase.GetPairs()) {
        if (pair.GetRole() == ShapePair::Role::Solid) pair.PreventPlunge();
    }
    for (PhysicsBody* body : bodies) {
        if (!body->Advance()) continue;
        for (PhysicsShape* shape : body->Shapes()) {
            if (shape->Follow()) broadphase.Place(*shape);
        }
    }
}

void Simulation::ListContacts() {
    contacts.clear();
    for (auto& [ids, pair] : broadphase.GetPairs()) {
        // Shapes have moved since SolveContacts chose the roles, so a pair still idle is asked
        // again. Triggers are tested only now, against the poses at the end of the step.
        if (pair.GetRole() == ShapePair::Role::Idle) ChooseRole(pair);
        if (pair.GetRole() == ShapePair::Role::Trigger) pair.TestOverlap();
        if (pair.IsTouching()) contacts.push_back(pair.Describe());
    }
}

void Simulation::ChooseRole(ShapePair& pair) const {
    pair.ChooseRole(LayersCollide(pair.first.object.layer, pair.second.object.layer));
}

}  // namespace kerbside
