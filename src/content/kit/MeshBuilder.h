#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace kerbside {

/// What a shape is made of. A plain colour converts to one.
struct Surface {
    Color color;
    Tint tint = Tint::Main;
    /// 0 to 1; see `Vertex`.
    float nightGlow = 0;
    float gloss = 0;

    constexpr Surface(Color color = Color::white, Tint tint = Tint::Main) : color(color), tint(tint) {}
    constexpr Surface Glowing(float amount = 1) const {
        Surface changed = *this;
        changed.nightGlow = amount;
        return changed;
    }
    constexpr Surface Glossy(float amount = 1) const {
        Surface changed = *this;
        changed.gloss = amount;
        return changed;
    }
};

/// Models a low-poly mesh out of simple shapes. Corners are listed clockwise as seen from the front.
class MeshBuilder {
public:
    /// Draws with everything moved, turned and scaled; calls nest. A negative scale mirrors.
    MeshBuilder& At(const Pose& pose, const std::function<void()>& draw);
    MeshBuilder& At(const Pose& pose, Vec3 scale, const std::function<void()>& draw);
    /// Draws twice: as given, and mirrored left to right.
    MeshBuilder& Mirrored(const std::function<void()>& draw);

    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Surface surface);
    /// From the top-left corner; `uv` is the part of the texture that it shows.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Surface surface, Rect uv = {{0, 0}, {1, 1}});
    /// A flat convex outline.
    MeshBuilder& Polygon(const std::vector<Vec3>& corners, Surface surface);
    /// A rectangle that faces `normal`. Its top is up, or forward when it lies flat.
    MeshBuilder& Panel(Vec3 center, Vec2 size, Vec3 normal, Surface surface, Rect uv = {{0, 0}, {1, 1}});
    MeshBuilder& Disc(Vec3 center, float radius, Vec3 normal, Surface surface, int sides = 12);

    MeshBuilder& Box(Vec3 center, Vec3 size, Surface surface);
    /// A box that stands on `base` and has no underside.
    MeshBuilder& Block(Vec3 base, Vec3 size, Surface surface);
    /// A box with smoothly shaded, rounded edges; more `steps` are rounder and cost more triangles.
    MeshBuilder& RoundedBox(Vec3 center, Vec3 size, float radius, Surface surface, int steps = 1);
    /// A square bar between two points.
    MeshBuilder& Beam(Vec3 from, Vec3 to, float thickness, Surface surface);
    /// Closed at both ends. Smoothly shaded from 10 sides up, faceted below.
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, Surface surface, int sides = 8);
    /// A cylinder whose ends differ; an end radius of 0 makes a point.
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Surface surface, int sides = 8);
    /// An ellipsoid, shaded like a cylinder.
    MeshBuilder& Sphere(Vec3 center, Vec3 radii, Surface surface, int sides = 8);
    /// A faceted, uneven lump of 20 triangles, for foliage and rocks.
    MeshBuilder& Lump(Vec3 center, Vec3 radii, Surface surface, std::uint64_t seed);
    /// A ring around `normal`.
    MeshBuilder& Torus(Vec3 center, Vec3 normal, float radius, float thickness, Surface surface, int sides = 16);
    /// A convex (x, y) outline, in either direction, drawn out along Z: roofs, ramps, barriers.
    MeshBuilder& Prism(std::vector<Vec2> outline, float fromZ, float toZ, Surface surface);
    /// A skin over rings of equally many points, each clockwise as seen from behind the first, closed at both ends.
    MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& rings, Surface surface, bool smooth = false);

    /// Raw triangles, for shapes with their own normals or a colour at each corner.
    MeshBuilder& Add(const std::vector<Vertex>& newVertices, const std::vector<std::uint32_t>& newIndices);
    MeshBuilder& Add(const Mesh& mesh) { return Add(mesh.Vertices(), mesh.Indices()); }
    static Vertex MakeVertex(Vec3 position, Vec3 normal, Surface surface, Vec2 uv = Vec2(0));

    /// The order of the triangles in a built mesh.
    enum class Order {
        AsDrawn,
        /// What is drawn later mostly lies on what came before it, a window on its wall or a line on its road. Drawn
        /// first, it leaves the depth test to turn away the pixels beneath it, which then cost nothing to shade.
        LatestFirst,
    };

    bool IsEmpty() const { return indices.empty(); }
    /// Hands over what was drawn and leaves the builder empty.
    MeshPtr Build(Order order = Order::AsDrawn);

private:
    std::uint32_t Push(Vertex vertex);
    void PushTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Mat4 placement{1};
    glm::mat3 normalPlacement{1};
    bool flipped = false;
};

}  // namespace kerbside
