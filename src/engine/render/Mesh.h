#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"

namespace kerbside {

/// Which of its material's named colours a vertex's own colour is multiplied by.
enum class Tint : std::uint8_t {
    Main,   ///< "_Color"
    Outer,  ///< "_ColOut"
    Inner,  ///< "_ColIn"
    Plain,  ///< none
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color32 color;
    Tint tint = Tint::Main;
    /// How far, from 0 to 255, the surface turns into warm lamp light under a night sky: windows and street lamps.
    std::uint8_t nightGlow = 0;
    /// How strongly, from 0 to 255, it mirrors the sky and the sun: glass, paintwork, water.
    std::uint8_t gloss = 0;
};

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

/// The upright box around a box that has been moved, turned and scaled.
Bounds Transformed(const Bounds& bounds, const Mat4& placement);

/// Triangles that renderers and colliders share. The front of triangle (a, b, c) faces cross(b - a, c - a),
/// which is clockwise as seen on the screen.
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const Bounds& GetBounds() const { return bounds; }

    std::vector<Vec3> Positions() const;
    /// Deforms the mesh, and recomputes its normals and bounds.
    void SetPositions(const std::vector<Vec3>& positions);
    std::uint32_t Version() const { return version; }

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    std::uint32_t version = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace kerbside
