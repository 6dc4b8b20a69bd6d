/*
 * Holds a triangle mesh whose indices are checked once, on construction, so that later passes over
 * the triangles can index the vertices directly. Bounds are derived from the vertices and so are
 * recomputed whenever positions change. `SetPositions` compares the face normals before and after
 * a move to decide which stored normals to replace, then raises the version so that a holder of
 * older data can tell that it changed.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

namespace kerbside {
namespace {

Bounds BoundsOf(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    // Starting from a real vertex, not from zero, keeps the origin out of the box of a mesh that
    // lies elsewhere.
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

/// The unit normals that the triangles give each vertex; zero for one that is in no proper triangle.
std::vector<Vec3> FaceNormals(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    std::vector<Vec3> normals(vertices.size(), Vec3(0));
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const auto corner = [&](int which) { return vertices[indices[first + which]].position; };
        // Left unnormalized: its length is twice the triangle's area, so large triangles weigh
        // more in a shared vertex's normal.
        const Vec3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        for (int which = 0; which < 3; ++which) normals[indices[first + which]] += face;
    }
    for (Vec3& normal : normals) {
        // Normalizing a zero sum would divide by zero.
        if (glm::dot(normal, normal) > 0) normal = glm::normalize(normal);
    }
    return normals;
}

}  // namespace

Bounds Transformed(const Bounds& bounds, const Mat4& placement) {
    const Vec3 center = placement * Vec4(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    Vec3 reach(0);
    // Absolute values add up the most that each half side can contribute to each axis. A box with
    // half sides of 1, turned 45 degrees about Y, reaches 0.707 + 0.707 = 1.414 along X and Z.
    for (int column = 0; column < 3; ++column) reach += glm::abs(Vec3(placement[column])) * half[column];
    return {center - reach, center + reach};
}

Mesh::Mesh(std::vector<Vertex> newVertices, std::vector<std::uint32_t> newIndices)
    : vertices(std::move(newVertices)), indices(std::move(newIndices)), bounds(BoundsOf(vertices)) {
    if (indices.size() % 3 != 0) Fail("{} indices are not a whole number of triangles", indices.size());
    for (const std::uint32_t index : indices) {
        if (index >= vertices.size()) Fail("a mesh of {} vertices has no vertex {}", vertices.size(), index);
    }
}

std::vector<Vec3> Mesh::Positions() const {
    std::vector<Vec3> positions;
    positions.reserve(vertices.size());
    for (const Vertex& vertex : vertices) positions.push_back(vertex.position);
    return positions;
}

void Mesh::SetPositions(const std::vector<Vec3>& positions) {
    if (positions.size() != vertices.size()) {
        Fail("{} positions are given for a mesh of {} vertices", positions.size(), vertices.size());
    }
    // Must be taken before the positions are overwritten.
    const std::vector<Vec3> before = FaceNormals(vertices, indices);
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].position = positions[i];
    const std::vector<Vec3> after = FaceNormals(vertices, indices);

    // Only where the surface has turned, so that one dent does not undo the smooth shading of a whole body.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (after[i] != before[i] && after[i] != Vec3(0)) vertices[i].normal = after[i];
    }
    bounds = BoundsOf(vertices);
    ++version;
}

}  // namespace kerbside
