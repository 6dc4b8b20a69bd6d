/*
 * Builds one Bullet shape from a collider's geometry and answers ray, bounds and overlap questions
 * about it at whatever placement the caller passes. The constructor picks a `Make` by the kind of
 * geometry, which sets `shape` and, for a mesh that is not convex, `triangles` too. `Overlap`
 * later tells such a mesh from a convex form by whether `triangles` is set. Pairs of boxes have
 * their own test, other convex pairs compare cores and margins, and a mesh is tested triangle by
 * triangle.
 */
#include "engine/physics/ShapeForm.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/render/Mesh.h"

namespace kerbside {

namespace {

/// Keeps a collider that is scaled to nothing from having no volume.
constexpr float leastExtent = 0.001f;
/// Hulls are this much larger than their meshes.
constexpr float hullMargin = 0.02f;

const btBoxShape* AsBox(const btCollisionShape& shape) {
    return shape.getShapeType() == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(&shape) : nullptr;
}

/// Bullet's own ray test closes in on a box by steps, and on one as large as the ground it ends centimetres off.
std::optional<RayCrossing> CastAtBox(const btVector3& halfSize, const btTransform& placement, const RaySegment& ray) {
    const btVector3 from = placement.invXform(ray.from);
    // A vector times a matrix is multiplied by the transpose, which undoes the rotation.
    const btVector3 span = (ray.to - ray.from) * placement.getBasis();
    float enters = 0;
    float leaves = 1;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them, so it either misses or is not
        // limited by this axis.
        if (span[axis] == 0) {
            if (std::abs(from[axis]) > halfSize[axis]) return {};
            continue;
        }
        const float farSide = std::copysign(halfSize[axis], span[axis]);
        const float nearCrossing = (-farSide - from[axis]) / span[axis];
        // The last near face crossed is where the ray comes in. With a half size of 1, a ray from
        // -3 with a span of 4 enters at 0.5 and leaves at 1. From a start inside, each near
        // crossing is negative, so `face` stays -1 and the ray misses.
        if (nearCrossing >= enters) {
            enters = nearCrossing;
            face = axis;
        }
        leaves = std::min(leaves, (farSide - from[axis]) / span[axis]);
    }
    if (face < 0 || enters > leaves) return {};
    return RayCrossing{enters, placement.getBasis().getColumn(face) * -std::copysign(1.0f, span[face])};
}

struct DeepestPoint : btDiscreteCollisionDetectorInterface::Result {
    float depth = 0;

    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar distance) override {
        depth = std::max(depth, -distance);
    }
};

float BoxOverlap(const btBoxShape& a, const btTransform& placeA, const btBoxShape& b, const btTransform& placeB) {
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = placeA;
    input.m_transformB = placeB;
    DeepestPoint deepest;
    btBoxBoxDetector(&a, &b).getClosestPoints(input, deepest, nullptr);
    return deepest.depth;
}

/// A convex shape is a core with a margin around it. Once the cores meet, the margins are all that is known.
float ConvexOverlap(const btConvexShape& a, const btTransform& placeA, const btConvexShape& b,
                    const btTransform& placeB) {
    btGjkEpaSolver2::sResults gap;
    // A sphere is all margin around a point: with radius 0.5 and its centre 0.3 from a bare
    // triangle, the overlap is 0.2. Two hulls whose cores meet give 0.04, however deep they are.
    // The vector is only a first guess for the search.
    const bool coresAreApart = btGjkEpaSolver2::Distance(&a, placeA, &b, placeB, btVector3(0, 1, 0), gap);
    return std::max(0.0f, a.getMargin() + b.getMargin() - (coresAreApart ? gap.distance : 0));
}

struct DeepestTriangle : btTriangleCallback {
    const btConvexShape& convex;
    /// In the triangles' space.
    btTransform placement;
    float depth = 0;

    DeepestTriangle(const btConvexShape& convex, const btTransform& placement) : convex(convex), placement(placement) {}

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would count as depth.
        triangle.setMargin(0);
        depth = std::max(depth, ConvexOverlap(convex, placement, triangle, btTransform::getIdentity()));
    }
};

}  // namespace

ShapeForm::ShapeForm(const Collider::Geometry& geometry, Vec3 scale) {
    std::visit([&](const auto& kind) { Make(kind, scale); }, geometry);
}

// Members go in reverse order, so `shape` is destroyed before the `triangles` that it points to.
ShapeForm::~ShapeForm() = default;

std::optional<btVector3> ShapeForm::BoxHalfSize() const {
    if (const btBoxShape* box = AsBox(*shape)) return box->getHalfExtentsWithMargin();
    return {};
}

btDbvtVolume ShapeForm::BoundsAt(const btTransform& placement) const {
    btDbvtVolume bounds;
    shape->getAabb(placement, bounds.tMins(), bounds.tMaxs());
    return bounds;
}

std::optional<RayCrossing> ShapeForm::Cast(const btTransform& placement, const RaySegment& ray) const {
    if (const btBoxShape* box = AsBox(*shape)) return CastAtBox(box->getHalfExtentsWithMargin(), placement, ray);

    const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
    // Bullet needs an object to report as hit; a blank one will do, since only the fraction and
    // the normal are read.
    btCollisionObject target;
    btCollisionWorld::ClosestRayResultCallback nearest(ray.from, ray.to);
    btCollisionWorld::rayTestSingle(btTransform(unturned, ray.from), btTransform(unturned, ray.to), &target,
                                    shape.get(), placement, nearest);
    if (!nearest.hasHit()) return {};
    return RayCrossing{nearest.m_closestHitFraction, nearest.m_hitNormalWorld};
}

float ShapeForm::Overlap(const btTransform& placement, const ShapeForm& other,
                         const btTransform& otherPlacement) const {
    // Swaps the two so that the convex form asks; two meshes always give 0.
    if (triangles) return other.triangles ? 0 : other.Overlap(otherPlacement, *this, placement);

    const btBoxShape* box = AsBox(*shape);
    const btBoxShape* otherBox = AsBox(*other.shape);
    if (box && otherBox) return BoxOverlap(*box, placement, *otherBox, otherPlacement);

    const auto& convex = static_cast<const btConvexShape&>(*shape);
    if (!other.triangles) {
        return ConvexOverlap(convex, placement, static_cast<const btConvexShape&>(*other.shape), otherPlacement);
    }
    // Moves the convex form into the mesh's space, so the triangles can be used as stored and its
    // bounds there limit which are visited.
    DeepestTriangle deepest(convex, otherPlacement.inverseTimes(placement));
    const btDbvtVolume reach = BoundsAt(deepest.placement);
    static_cast<const btConcaveShape&>(*other.shape).processAllTriangles(&deepest, reach.Mins(), reach.Maxs());
    return deepest.depth;
}

void ShapeForm::Make(const Collider::Box& box, Vec3 scale) {
    // A size of 2 at scale -1.5 gives a half size of 1.5.
    shape = std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(box.size * scale) * 0.5f, leastExtent)));
}

void ShapeForm::Make(const Collider::Sphere& sphere, Vec3 scale) {
    // A sphere stays round under uneven scale, and the largest axis wins: radius 0.5 at scale (1,
    // 2, 1) becomes 1.
    const Vec3 radii = glm::abs(sphere.radius * scale);
    shape = std::make_unique<btSphereShape>(std::max({radii.x, radii.y, radii.z, leastExtent}));
}

void ShapeForm::Make(const Collider::Triangles& source, Vec3 scale) {
    const std::vector<std::uint32_t>& indices = source.mesh->Indices();
    const auto corner = [&](std::size_t at) { return ToBullet(source.mesh->Vertices()[indices[at]].position * scale); };

    if (source.convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // `false` puts off working out the bounds for every point. `recalcLocalAabb` does it once,
        // after the margin is set, because the bounds include it.
        for (std::size_t at = 0; at < indices.size(); ++at) hull->addPoint(corner(at), false);
        hull->optimizeConvexHull();
        hull->setMargin(hullMargin);
        hull->recalcLocalAabb();
        shape = std::move(hull);
        return;
    }
    triangles = std::make_unique<btTriangleMesh>();
    // One or two indices left over at the end are ignored.
    for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
        triangles->addTriangle(corner(at), corner(at + 1), corner(at + 2));
    }
    // The tree is built here, so the triangles must already be in place.
    shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
}

}  // namespace kerbside
