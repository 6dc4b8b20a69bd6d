/*
 * Turns simple shapes into a list of vertices and a list of triangle indices, which `Build` hands
 * over as a mesh. Most shapes come down to `Quad`, `Polygon` or `Loft`, while `RoundedBox` and
 * `Torus` lay their own grids of shared vertices. Vertices enter through `Push`, which applies the
 * current placement, and triangles through `PushTriangle`, which drops collapsed ones and corrects
 * the winding of mirrored ones. `At` changes that placement only while its callback runs, so a
 * shape must be drawn inside the callback to be moved by it.
 */
#include "content/kit/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Random.h"

namespace kerbside {
namespace {

/// Round shapes with at least this many sides are shaded smoothly.
constexpr int smoothSides = 10;

using Ring = std::vector<Vec3>;

/// Clockwise as seen looking along the rotation's forward.
Ring Circle(Vec3 center, Quat facing, Vec2 radii, int sides) {
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        // Points sit half a step off the axes, so that four sides give an upright square: the
        // angles are 45, 135, 225 and 315 degrees, and a radius of 1 puts the corners at about
        // 0.707 along both axes.
        const float angle = 2 * pi * (side + 0.5f) / sides;
        ring.push_back(center + facing * Vec3(radii.x * std::sin(angle), radii.y * std::cos(angle), 0));
    }
    return ring;
}

/// The rotation of somebody who looks straight at a face.
Quat Viewing(Vec3 normal) {
    // An up vector parallel to the view gives no usable rotation, so a face that lies nearly flat
    // takes forward as its top instead.
    return LookRotation(-normal, std::abs(Normalized(normal).y) > 0.999f ? axis::forward : axis::up);
}

/// Twice the outline's area, along its normal.
Vec3 AreaVector(const Ring& corners) {
    Vec3 sum(0);
    for (std::size_t index = 2; index < corners.size(); ++index) {
        sum += glm::cross(corners[index - 1] - corners[0], corners[index] - corners[0]);
    }
    return sum;
}

/// Unlike `Normalized`, this keeps the direction of a very small face.
Vec3 Direction(Vec3 vector) {
    return vector == Vec3(0) ? vector : glm::normalize(vector);
}

}  // namespace

MeshBuilder& MeshBuilder::At(const Pose& pose, const std::function<void()>& draw) {
    return At(pose, Vec3(1), draw);
}

MeshBuilder& MeshBuilder::At(const Pose& pose, Vec3 scale, const std::function<void()>& draw) {
    // The outer state is copied here and put back after `draw`. In between, the new pose is
    // multiplied in on the inner side, so a nested pose is relative to the one around it.
    const std::tuple outer(placement, normalPlacement, flipped);
    const glm::mat3 rotation = glm::mat3_cast(pose.rotation);
    placement *= Mat4(Vec4(rotation[0] * scale.x, 0), Vec4(rotation[1] * scale.y, 0), Vec4(rotation[2] * scale.z, 0),
                      Vec4(pose.position, 1));
    // Normals take the inverse scale, or they would tilt off a stretched surface: with a scale of
    // (2, 1, 1), a normal along (1, 1, 0) becomes (0.5, 1, 0) before it is normalized. No
    // component of the scale may therefore be 0.
    normalPlacement *= glm::mat3(rotation[0] / scale.x, rotation[1] / scale.y, rotation[2] / scale.z);
    // An odd number of negative components mirrors and turns triangles inside out; two of them
    // amount to a half turn. The exclusive or lets a mirror inside a mirror cancel out.
    flipped ^= scale.x * scale.y * scale.z < 0;
    draw();
    std::tie(placement, normalPlacement, flipped) = outer;
    return *this;
}

MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& draw) {
    // `draw` runs twice, so any state it changes, such as a random sequence, has moved on by the
    // second time. The mirror plane is x = 0 of the current placement.
    draw();
    return At({}, {-1, 1, 1}, draw);
}

Vertex MeshBuilder::MakeVertex(Vec3 position, Vec3 normal, Surface surface, Vec2 uv) {
    const auto byte = [](float amount) { return static_cast<std::uint8_t>(Clamp01(amount) * 255); };
    return {position, normal, uv, surface.color, surface.tint, byte(surface.nightGlow), byte(surface.gloss)};
}

std::uint32_t MeshBuilder::Push(Vertex vertex) {
    vertex.position = placement * Vec4(vertex.position, 1);
    vertex.normal = Direction(normalPlacement * vertex.normal);
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshBuilder::PushTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 first = vertices[a].position, second = vertices[b].position, third = vertices[c].position;
    // Compares the placed positions exactly. Shapes rely on this to pass in collapsed corners,
    // such as the point of a cone; the vertices stay in the list unused.
    if (first == second || second == third || third == first) return;
    // A mirrored triangle would show its back, so its last two corners swap: (0, 1, 2) is stored
    // as (0, 2, 1).
    indices.insert(indices.end(), {a, flipped ? c : b, flipped ? b : c});
}

MeshBuilder& MeshBuilder::Add(const std::vector<Vertex>& newVertices, const std::vector<std::uint32_t>& newIndices) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& vertex : newVertices) Push(vertex);
    for (std::size_t index = 0; index + 2 < newIndices.size(); index += 3) {
        PushTriangle(base + newIndices[index], base + newIndices[index + 1], base + newIndices[index + 2]);
    }
    return *this;
}

MeshPtr MeshBuilder::Build(Order order) {
    if (order == Order::LatestFirst) {
        std::vector<std::uint32_t> reversed;
        reversed.reserve(indices.size());
        // Moves whole triangles and keeps the corner order within them, or they would face the
        // other way: 0 1 2 3 4 5 becomes 3 4 5 0 1 2. Stepping by three relies on `PushTriangle`
        // adding indices in threes.
        for (auto end = indices.end(); end != indices.begin(); end -= 3) reversed.insert(reversed.end(), end - 3, end);
        indices = std::move(reversed);
    }
    return std::make_shared<Mesh>(std::exchange(vertices, {}), std::exchange(indices, {}));
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Surface surface) {
    return Polygon({a, b, c}, surface);
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Surface surface, Rect uv) {
    // The diagonals give a normal even if two neighbouring corners coincide; what is drawn then is
    // the one triangle that is left.
    const Vec3 normal = glm::cross(c - a, d - b);
    if (normal == Vec3(0)) return *this;
    const std::uint32_t first = Push(MakeVertex(a, normal, surface, uv.min));
    Push(MakeVertex(b, normal, surface, {uv.max.x, uv.min.y}));
    Push(MakeVertex(c, normal, surface, uv.max));
    Push(MakeVertex(d, normal, surface, {uv.min.x, uv.max.y}));
    PushTriangle(first, first + 1, first + 2);
    PushTriangle(first, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec3>& corners, Surface surface) {
    const Vec3 normal = AreaVector(corners);
    if (normal == Vec3(0)) return *this;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec3& corner : corners) Push(MakeVertex(corner, normal, surface));
    for (std::uint32_t index = 2; index < corners.size(); ++index)
        PushTriangle(first, first + index - 1, first + index);
    return *this;
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size, Vec3 normal, Surface surface, Rect uv) {
    const Quat view = Viewing(normal);
    const Vec3 right = view * axis::right * (size.x / 2);
    const Vec3 top = view * axis::up * (size.y / 2);
    return Quad(center - right + top, center + right + top, center + right - top, center - right - top, surface, uv);
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, Vec3 normal, Surface surface, int sides) {
    return Polygon(Circle(center, Viewing(normal), Vec2(radius), sides), surface);
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, Surface surface) {
    const Vec3 low = center - size / 2.0f, high = center + size / 2.0f;
    Block({center.x, low.y, center.z}, size, surface);
    return Quad(low, {high.x, low.y, low.z}, {high.x, low.y, high.z}, {low.x, low.y, high.z}, surface);
}

MeshBuilder& MeshBuilder::Block(Vec3 base, Vec3 size, Surface surface) {
    const Vec3 rise(0, size.y, 0);
    const float x = size.x / 2, z = size.z / 2;
    const std::array<Vec3, 4> foot{base + Vec3(-x, 0, z), base + Vec3(x, 0, z), base + Vec3(x, 0, -z),
                                   base + Vec3(-x, 0, -z)};
    for (std::size_t side = 0; side < foot.size(); ++side) {
        // The foot runs clockwise as seen from above, so to somebody who faces a side from
        // outside, the next corner lies on the left.
        const Vec3 right = foot[side], left = foot[(side + 1) % foot.size()];
        Quad(left + rise, right + rise, right, left, surface);
    }
    return Quad(foot[0] + rise, foot[1] + rise, foot[2] + rise, foot[3] + rise, surface);
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 center, Vec3 size, float radius, Surface surface, int steps) {
    // A larger radius would make the core negative. At half the smallest side, the flat part
    // vanishes along that axis.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.0f - radius;

    // A sphere cut into its eight octants, which are moved apart to the core's corners.
    const auto quarterAngle = [&](int point) {
        // A quarter has `steps + 1` points, both ends included, so the angle where two quarters
        // meet comes twice, once for each corner of the box. With one step the angles run 0, 90,
        // 90, 180; the gap between the twins becomes a flat face. `steps` must be at least 1.
        const int quarter = point / (steps + 1);
        return (quarter + float(point % (steps + 1)) / steps) * pi / 2;
    };
    // The sine or cosine of a right angle misses zero by a rounding error. An exact zero lets
    // points that belong together coincide, so that `PushTriangle` drops the triangles between
    // them.
    const auto exact = [](float value) { return std::abs(value) < 1e-6f ? 0 : value; };
    const int rows = 2 * (steps + 1), columns = 4 * (steps + 1);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (int row = 0; row < rows; ++row) {
        const float across = exact(std::sin(quarterAngle(row)));
        for (int column = 0; column < columns; ++column) {
            const float angle = quarterAngle(column);
            const int quarter = column / (steps + 1);
            const Vec3 normal(across * exact(std::sin(angle)), across * exact(std::cos(angle)),
                              -exact(std::cos(quarterAngle(row))));
            // The corner follows from the quarter and not from the sign of the normal, which is 0
            // along the seams that two quarters share.
            const Vec3 corner(quarter < 2 ? 1 : -1, quarter == 0 || quarter == 3 ? 1 : -1, row <= steps ? -1 : 1);
            Push(MakeVertex(center + corner * core + normal * radius, normal, surface));
        }
    }
    const auto at = [&](int row, int column) {
        return first + static_cast<std::uint32_t>(row * columns + column % columns);
    };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            PushTriangle(at(row, column), at(row + 1, column), at(row + 1, column + 1));
            PushTriangle(at(row, column), at(row + 1, column + 1), at(row, column + 1));
        }
    }
    // The first and last rows collapse to the four corners of the faces at low and high Z, which
    // the grid leaves open. Two triangles close each face, in opposite order because the faces
    // look opposite ways.
    for (int quarter = 1; quarter <= 2; ++quarter) {
        const int from = quarter * (steps + 1), to = from + steps + 1;
        PushTriangle(at(0, 0), at(0, from), at(0, to));
        PushTriangle(at(rows - 1, 0), at(rows - 1, to), at(rows - 1, from));
    }
    return *this;
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness, Surface surface) {
    // A square's corners lie its side divided by the root of 2 from the centre: a thickness of 0.2
    // needs a radius of about 0.141.
    return Cylinder(from, to, thickness / std::sqrt(2.0f), surface, 4);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, Surface surface, int sides) {
    return Cone(from, to, radius, radius, surface, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Surface surface, int sides) {
    const Quat facing = LookRotation(to - from);
    return Loft({Circle(from, facing, Vec2(fromRadius), sides), Circle(to, facing, Vec2(toRadius), sides)}, surface,
                sides >= smoothSides);
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, Vec3 radii, Surface surface, int sides) {
    const int bands = std::max(sides / 2, 2);
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float angle = pi * band / bands;
        // The sine of pi is not quite 0 in floats. An exact 0 makes the poles true points, whose
        // collapsed triangles and caps are dropped.
        const float across = band == 0 || band == bands ? 0 : std::sin(angle);
        rings.push_back(Circle(center - axis::up * (radii.y * std::cos(angle)), Euler(-90, 0, 0),
                               Vec2(radii.x, radii.z) * across, sides));
    }
    return Loft(rings, surface, sides >= smoothSides);
}

MeshBuilder& MeshBuilder::Lump(Vec3 center, Vec3 radii, Surface surface, std::uint64_t seed) {
    Random chance(seed);
    const float turn = chance.Float(0, 2 * pi);
    const auto corner = [&](float height, float angle) {
        const float across = std::sqrt(1 - height * height);
        const Vec3 direction(across * std::sin(angle + turn), height, across * std::cos(angle + turn));
        return center + direction * radii * chance.Float(0.85f, 1.15f);
    };

    // An icosahedron: two poles and two staggered rings of five.
    constexpr int count = 5;
    constexpr float ringHeight = 0.447f, step = 2 * pi / count;
    // Corners are worked out once and reused, since a second call would draw another random length
    // and open a gap between faces. Changing the order of these calls reshapes the lump that a
    // seed gives.
    const Vec3 top = corner(1, 0);
    const Vec3 bottom = corner(-1, 0);
    std::array<Vec3, count> upper, lower;
    for (int index = 0; index < count; ++index) {
        upper[index] = corner(ringHeight, step * index);
        lower[index] = corner(-ringHeight, step * (index + 0.5f));
    }
    for (int index = 0; index < count; ++index) {
        const int next = (index + 1) % count;
        Triangle(top, upper[index], upper[next], surface);
        Triangle(upper[index], lower[index], upper[next], surface);
        Triangle(upper[next], lower[index], lower[next], surface);
        Triangle(bottom, lower[next], lower[index], surface);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, Vec3 normal, float radius, float thickness, Surface surface, int sides) {
    constexpr int tubeSides = 6;
    const Quat facing = LookRotation(normal);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (int side = 0; side < sides; ++side) {
        const Quat spoke = facing * Euler(0, 0, 360.0f * side / sides);
        // The circle has radius 1 around the origin, so its points serve as normals too. With a
        // radius of 1 and a thickness of 0.2, the ring reaches from 0.9 to 1.1.
        for (const Vec3& outward : Circle(Vec3(0), spoke * Euler(-90, 0, 0), Vec2(1), tubeSides)) {
            Push(MakeVertex(center + spoke * axis::right * radius + outward * (thickness / 2), outward, surface));
        }
    }
    const auto at = [&](int side, int point) {
        return first + static_cast<std::uint32_t>(side % sides * tubeSides + point % tubeSides);
    };
    for (int side = 0; side < sides; ++side) {
        for (int point = 0; point < tubeSides; ++point) {
            PushTriangle(at(side, point), at(side + 1, point), at(side + 1, point + 1));
            PushTriangle(at(side, point), at(side + 1, point + 1), at(side, point + 1));
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Prism(std::vector<Vec2> outline, float fromZ, float toZ, Surface surface) {
    const auto ringAt = [&](float z) {
        Ring ring;
        for (const Vec2& corner : outline) ring.emplace_back(corner, z);
        return ring;
    };
    // `Loft` needs the outline clockwise as seen along Z, where its area vector points to negative
    // Z. For (0, 0), (1, 0), (0, 1) that Z is 1, so the outline is reversed. `ringAt` refers to
    // `outline` and sees the new order.
    if (AreaVector(ringAt(0)).z > 0) std::ranges::reverse(outline);
    return Loft({ringAt(std::min(fromZ, toZ)), ringAt(std::max(fromZ, toZ))}, surface);
}

MeshBuilder& MeshBuilder::Loft(const std::vector<std::vector<Vec3>>& rings, Surface surface, bool smooth) {
    const std::size_t count = rings.at(0).size();
    std::vector<Vertex> shared;
    std::vector<std::uint32_t> triangles;
    for (const Ring& ring : rings) {
        if (ring.size() != count) Fail("a loft's rings must have equally many points");
        if (!smooth) continue;
        for (const Vec3& point : ring) shared.push_back(MakeVertex(point, Vec3(0), surface));
    }

    for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (std::size_t point = 0; point < count; ++point) {
            const std::size_t next = (point + 1) % count;
            const Vec3 a = rings[ring][point], b = rings[ring + 1][point], c = rings[ring + 1][next],
                       d = rings[ring][next];
            if (!smooth) {
                Quad(a, b, c, d, surface);
                continue;
            }
            const auto at = [&](std::size_t row, std::size_t column) {
                return static_cast<std::uint32_t>(row * count + column);
            };
            const std::array corners{at(ring, point), at(ring + 1, point), at(ring + 1, next), at(ring, next)};
            // Quads count equally here, whatever their size, and a collapsed one adds nothing;
            // `Push` later normalizes the sum.
            for (std::uint32_t corner : corners) shared[corner].normal += Direction(glm::cross(c - a, d - b));
            triangles.insert(triangles.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
        }
    }
    Add(shared, triangles);
    Polygon(rings.front(), surface);
    // The last cap faces the other way, so its points run backwards. Caps have vertices of their
    // own, which keeps the rim sharp on a smooth skin.
    return Polygon(Ring(rings.back().rbegin(), rings.back().rend()), surface);
}

}  // namespace kerbside
