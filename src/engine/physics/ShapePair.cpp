#include "engine/physics/ShapePair.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/PhysicsBody.h"

namespace kerbside {

namespace {

/// A step in the floor lower than this is a seam between two tiles, and stops nothing.
constexpr float seamHeight = 0.02f;
/// A normal that points up or down by less than this belongs to a wall.
constexpr float wallNormal = 0.5f;
/// A contact lasts until the gap is this wide, so that one scrape along a wall is not a string of new hits.
constexpr float grazingGap = 0.05f;
/// How deep a move may end in a shape that it did not touch before.
constexpr float plungeDepth = 0.03f;
/// A shorter move cannot end deep enough to matter.
constexpr float plungeTravel = 0.1f;
constexpr int plungeHalvings = 5;
/// Nearer than this to another piece of scenery, a contact is at the joint between the two. It spans the notch that
/// the pieces of a wall a metre thick leave where they meet at a bend.
constexpr float jointReach = 0.1f;

const btTriangleShape* AsTriangle(const btCollisionObjectWrapper& part) {
    const btCollisionShape* shape = part.getCollisionShape();
    return shape->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE ? static_cast<const btTriangleShape*>(shape) : nullptr;
}

/// Collects contact points so that nothing trips over the joins in a surface, between triangles or between tiles.
class SmoothContacts : public btManifoldResult {
public:
    SmoothContacts(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b, bool isSeam)
        : btManifoldResult(&a, &b), isSeam(isSeam) {}

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        const btVector3 smooth = FaceNormal(normal);
        if (isSeam && std::abs(smooth.y()) < wallNormal) return;
        btManifoldResult::addContactPoint(smooth, point, distance < 0 ? distance * smooth.dot(normal) : distance);
    }

private:
    btVector3 FaceNormal(const btVector3& normal) const {
        for (const btCollisionObjectWrapper* part : {getBody0Wrap(), getBody1Wrap()}) {
            const btTriangleShape* triangle = AsTriangle(*part);
            if (!triangle) continue;
            const btVector3* corners = triangle->m_vertices1;
            const btMatrix3x3& turn = part->getWorldTransform().getBasis();
            const btVector3 face = turn * (corners[1] - corners[0]).cross(corners[2] - corners[0]);
            if (face.fuzzyZero()) continue;
            return face.normalized() * std::copysign(1.0f, face.dot(normal));
        }
        return normal;
    }

    bool isSeam;
};

float SharedHeight(const btDbvtVolume& a, const btDbvtVolume& b) {
    return std::min(a.Maxs().y() - b.Mins().y(), b.Maxs().y() - a.Mins().y());
}

/// A wall pushes a vehicle at the height of its centre of mass, so that even a crash into a pole does not vault it.
void KeepFromTipping(const PhysicsBody& body, const btPersistentManifold& manifold, btManifoldPoint& point) {
    if (body.wheels.empty()) return;
    const btVector3 up = body.rigid.getWorldTransform().getBasis().getColumn(1);
    if (std::abs(point.m_normalWorldOnB.dot(up)) > wallNormal) return;
    btVector3& where = manifold.getBody0() == &body.rigid ? point.m_positionWorldOnA : point.m_positionWorldOnB;
    where -= up * up.dot(where - body.rigid.getCenterOfMassPosition());
}

/// Metres from a point to a box, 0 inside it.
float DistanceToBox(const btVector3& point, const PhysicsShape& box, const btVector3& halfSize) {
    const btVector3 local = box.Placement().invXform(point);
    const auto outside = [&](int axis) { return std::max(std::abs(local[axis]) - halfSize[axis], 0.0f); };
    return btVector3(outside(0), outside(1), outside(2)).length();
}

/// Another box of plain scenery, among those near the mover, that the point is on or next to.
const PhysicsShape* NeighbourAt(const btVector3& point, const PhysicsShape& piece, const PhysicsShape& mover) {
    for (const PhysicsShape* other : mover.partners) {
        if (other == &piece || other->GetBody() || other->collider.isTrigger || !other->HasForm()) continue;
        const std::optional<btVector3> halfSize = other->GetForm().BoxHalfSize();
        if (halfSize && DistanceToBox(point, *other, *halfSize) < jointReach) return other;
    }
    return nullptr;
}

/// Where two pieces of a wall meet at a bend, the corner of one stands a few millimetres proud of the other, or the two
/// leave a narrow notch, and either would hook a vehicle's corner as a post does. A contact at such a joint is taken
/// to be on the side of the piece that looks out, as though the wall were all of one piece.
void SmoothJoints(btPersistentManifold& manifold, const PhysicsShape& piece, const PhysicsShape& mover,
                  const btCollisionObject& scenery) {
    if (!piece.GetForm().BoxHalfSize()) return;
    const bool pieceIsA = manifold.getBody0() == &scenery;
    const btMatrix3x3& turn = piece.Placement().getBasis();
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        btManifoldPoint& point = manifold.getContactPoint(index);
        const btVector3& onPiece = pieceIsA ? point.m_positionWorldOnA : point.m_positionWorldOnB;
        const PhysicsShape* neighbour = NeighbourAt(onPiece, piece, mover);
        if (!neighbour) continue;

        // The normal on B points towards A.
        const btVector3 outwards = pieceIsA ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
        const btVector3 neighbourHalfSize = *neighbour->GetForm().BoxHalfSize();
        btVector3 face = outwards;
        float fit = 0;
        // Walls stand upright, so only the sides are candidates.
        for (const int axis : {0, 2}) {
            for (const float sense : {-1.0f, 1.0f}) {
                const btVector3 side = turn.getColumn(axis) * sense;
                if (side.dot(outwards) <= fit) continue;
                // The neighbour covers that side at the joint.
                const btVector3 outside = onPiece + side * (2 * jointReach);
                if (DistanceToBox(outside, *neighbour, neighbourHalfSize) < jointReach) continue;
                fit = side.dot(outwards);
                face = side;
            }
        }
        if (fit == 0) continue;
        const btVector3 normalOnB = pieceIsA ? -face : face;
        point.m_distance1 *= point.m_normalWorldOnB.dot(normalOnB);
        point.m_normalWorldOnB = normalOnB;
    }
}

/// A thin thing such as a post, or the corner of a box, that presses into a face of the hull near one of its upright
/// edges is taken to meet a corner rounded off to this radius. So the hull glances off, and a vehicle whose corner has
/// met something at a slant can steer off it, where a square corner would catch it as a hook does.
constexpr float hullCornerRadius = 0.5f;

/// Whether the normal is square to one of the box's upright faces.
bool IsSquareToSide(const btMatrix3x3& turn, const btVector3& normal) {
    constexpr float square = 0.999f;
    return std::abs(turn.getColumn(0).dot(normal)) > square || std::abs(turn.getColumn(2).dot(normal)) > square;
}

void RoundHullCorners(btPersistentManifold& manifold, const PhysicsShape& hull, const PhysicsShape& other) {
    const std::optional<btVector3> halfSize = hull.GetForm().BoxHalfSize();
    if (!halfSize || hull.DynamicBody()->wheels.empty()) return;
    const btVector3 square(std::max(halfSize->x() - hullCornerRadius, 0.0f), 0,
                           std::max(halfSize->z() - hullCornerRadius, 0.0f));
    const btMatrix3x3& turn = hull.Placement().getBasis();
    const std::optional<btVector3> otherHalfSize = other.GetForm().BoxHalfSize();
    const bool hullIsA = manifold.getBody0() == &hull.DynamicBody()->rigid;
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        btManifoldPoint& point = manifold.getContactPoint(index);
        // The normal on B points towards A.
        const btVector3 outwards = hullIsA ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
        if (std::abs(outwards.y()) >= wallNormal || !IsSquareToSide(turn, outwards)) continue;
        // Face to face with a side that reaches further to either hand than the rounding, such as a wall met square
        // on, the contact stays flat.
        if (otherHalfSize && IsSquareToSide(other.Placement().getBasis(), outwards)) {
            const btVector3 across = outwards.cross(btVector3(0, 1, 0)).normalized();
            const btMatrix3x3& otherTurn = other.Placement().getBasis();
            float halfWidth = 0;
            for (int axis = 0; axis < 3; ++axis) {
                halfWidth += std::abs(otherTurn.getColumn(axis).dot(across)) * (*otherHalfSize)[axis];
            }
            if (halfWidth > hullCornerRadius) continue;
        }
        const btVector3 local =
            hull.Placement().invXform(hullIsA ? point.m_positionWorldOnA : point.m_positionWorldOnB);
        const btVector3 fromCorner(local.x() - std::copysign(square.x(), local.x()), 0,
                                   local.z() - std::copysign(square.z(), local.z()));
        if (std::abs(local.x()) < square.x() || std::abs(local.z()) < square.z() || fromCorner.fuzzyZero()) continue;
        const btVector3 rounded = turn * fromCorner.normalized();
        const btVector3 normalOnB = hullIsA ? -rounded : rounded;
        point.m_distance1 *= point.m_normalWorldOnB.dot(normalOnB);
        point.m_normalWorldOnB = normalOnB;
    }
}

bool IsMoving(const PhysicsShape& shape) {
    return shape.GetBody() && shape.GetBody()->IsMoving();
}

Ref<RigidBody> ComponentOf(const PhysicsBody* body) {
    return body ? &body->component : nullptr;
}

}  // namespace

ShapePair::~ShapePair() {
    ForgetContacts();
}

void ShapePair::ChooseRole(bool layersCollide) {
    Role wanted = Role::Idle;
    if (layersCollide && first.GetBody() != second.GetBody()) {
        if (first.collider.isTrigger || second.collider.isTrigger) {
            wanted = Role::Trigger;
        } else if (first.DynamicBody() || second.DynamicBody()) {
            wanted = Role::Solid;
        }
    }
    if (wanted == role) return;
    ForgetContacts();
    role = wanted;
    seenMoves = seenJumps = 0;
}

Contact ShapePair::Describe() const {
    Contact contact{.key = {first.id, second.id, role == Role::Trigger},
                    .colliders = {first.collider, second.collider},
                    .bodies = {ComponentOf(first.GetBody()), ComponentOf(second.GetBody())}};
    if (role != Role::Solid) return contact;

    contact.relativeVelocity = relativeVelocity;
    contact.points = points;
    contact.pointCount = pointCount;
    return contact;
}

void ShapePair::TestOverlap() {
    const std::uint32_t moves = first.Moves() + second.Moves();
    if (std::exchange(seenMoves, moves) == moves) return;
    touching = Intersect(first.Bounds(), second.Bounds()) &&
               first.GetForm().Overlap(first.Placement(), second.GetForm(), second.Placement()) > 0;
}

void ShapePair::FindContacts(btDispatcher& narrowphase, const btCollisionObject& scenery) {
    const auto solverBody = [&](const PhysicsShape& shape) -> const btCollisionObject* {
        return shape.DynamicBody() ? &shape.DynamicBody()->rigid : &scenery;
    };
    const std::array bodies{solverBody(first), solverBody(second)};
    const std::uint32_t jumps = first.Jumps() + second.Jumps();
    const bool isDisturbed = jumps != seenJumps || bodies != solverBodies;
    seenJumps = jumps;
    solverBodies = bodies;
    relativeVelocity = FromBullet(second.Travel() - first.Travel()) / Time::physicsStep;

    if (isDisturbed) {
        ForgetContacts();
    } else if (!HasMovingBody()) {
        return;
    }
    if (!touching && !Intersect(first.Bounds(), second.Bounds())) return;

    // Each collider is shown to Bullet as one part of its body, so a contact always knows its own two colliders.
    const btCollisionObjectWrapper a(nullptr, &first.GetForm().Bullet(), bodies[0], first.Placement(), -1, -1);
    const btCollisionObjectWrapper b(nullptr, &second.GetForm().Bullet(), bodies[1], second.Placement(), -1, -1);
    if (!algorithm) {
        dispatcher = &narrowphase;
        algorithm = narrowphase.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    }
    SmoothContacts contacts(a, b, SharedHeight(first.Bounds(), second.Bounds()) < seamHeight);
    algorithm->processCollision(&a, &b, btDispatcherInfo(), &contacts);
    manifold = contacts.getPersistentManifold();
    if (manifold && first.DynamicBody() && !second.GetBody()) SmoothJoints(*manifold, second, first, scenery);
    if (manifold && second.DynamicBody() && !first.GetBody()) SmoothJoints(*manifold, first, second, scenery);
    if (manifold && first.DynamicBody()) RoundHullCorners(*manifold, first, second);
    if (manifold && second.DynamicBody()) RoundHullCorners(*manifold, second, first);
    if (IsPressing()) RecordPoints();
    touching = IsPressing() || (touching && IsGrazing());
    if (touching && isDisturbed) WakeBodies();
}

btPersistentManifold* ShapePair::ContactsToSolve() {
    if (!IsPressing() || !HasMovingBody()) return nullptr;
    if (first.DynamicBody() && second.DynamicBody()) first.GetBody()->ShareRestWith(*second.GetBody());

    const float friction = std::min(first.collider.friction, second.collider.friction);
    for (int index = 0; index < manifold->getNumContacts(); ++index) {
        btManifoldPoint& point = manifold->getContactPoint(index);
        point.m_combinedFriction = friction;
        for (const PhysicsShape* shape : {&first, &second}) {
            if (!shape->DynamicBody()) continue;
            PhysicsBody& body = *shape->DynamicBody();
            if (!body.wheels.empty() && std::abs(point.m_normalWorldOnB.y()) < wallNormal) {
                body.pressedAt.push_back(manifold->getBody0() == &body.rigid ? point.m_positionWorldOnA
                                                                             : point.m_positionWorldOnB);
            }
            KeepFromTipping(body, *manifold, point);
        }
    }
    return manifold;
}

void ShapePair::PreventPlunge() {
    if (IsPressing()) return;
    const btVector3 travel = first.Travel() - second.Travel();
    if (travel.length2() < plungeTravel * plungeTravel) return;
    btDbvtVolume swept = first.Bounds();
    swept.SignedExpand(travel);
    if (!Intersect(swept, second.Bounds())) return;

    const auto plunges = [&](float share) { return OverlapAfter(travel * share) > plungeDepth; };
    if (!plunges(1) || plunges(0)) return;

    float clear = 0;
    float deep = 1;
    for (int halving = 0; halving < plungeHalvings; ++halving) {
        const float middle = (clear + deep) / 2;
        (plunges(middle) ? deep : clear) = middle;
    }
    for (const PhysicsShape* shape : {&first, &second}) {
        if (IsMoving(*shape)) shape->GetBody()->LimitTravel(deep);
    }
}

bool ShapePair::IsPressing() const {
    return manifold && manifold->getNumContacts() > 0;
}

bool ShapePair::IsGrazing() const {
    return OverlapAfter(ToBullet(points[0].normal * -grazingGap)) > 0;
}

float ShapePair::OverlapAfter(const btVector3& move) const {
    const btTransform moved(first.Placement().getBasis(), first.Placement().getOrigin() + move);
    return first.GetForm().Overlap(moved, second.GetForm(), second.Placement());
}

void ShapePair::RecordPoints() {
    pointCount = manifold->getNumContacts();
    const float towardsFirst = manifold->getBody0() == solverBodies[0] ? 1 : -1;
    for (int index = 0; index < pointCount; ++index) {
        const btManifoldPoint& point = manifold->getContactPoint(index);
        points[index] = {FromBullet(point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f,
                         FromBullet(point.m_normalWorldOnB) * towardsFirst};
    }
}

bool ShapePair::HasMovingBody() const {
    return IsMoving(first) || IsMoving(second);
}

void ShapePair::WakeBodies() {
    for (const PhysicsShape* shape : {&first, &second}) {
        if (PhysicsBody* body = shape->GetBody()) body->Wake();
    }
}

void ShapePair::ForgetContacts() {
    // What leaned on the other shape may have to fall now.
    if (touching && role == Role::Solid) WakeBodies();
    touching = false;
    manifold = nullptr;
    if (!algorithm) return;
    algorithm->~btCollisionAlgorithm();
    dispatcher->freeCollisionAlgorithm(std::exchange(algorithm, nullptr));
}

}  // namespace kerbside
