/*
 * Models the wheels, one mesh for each design, made when first asked for and then shared. A wheel
 * is centred on the origin and turns about X, with its outer face towards +X. The tyre and rim are
 * bands turned round the axle, following the profile from the inner side over the tread and in to
 * the dish. Spokes, hub and knobs are laid on top.
 */
#include "content/templates/bus/Wheels.h"

#include <cmath>

#include "content/templates/bus/Finishes.h"
#include "content/templates/bus/Hull.h"

namespace kerbside {
namespace {

struct WheelDesign {
    Color rim;
    /// What shows between the spokes.
    Color dish;
    Color spoke;
    int spokes;
    float spokeWidth;
    float rimRadius = 0.33f;
    Color sidewall = palette::charcoal;
    /// Degrees that a spoke sweeps round between the hub and the rim.
    float twist = 0;
    bool isKnobbly = false;
};

constexpr Color silver = palette::steel.Shaded(1.2f);
constexpr Color gold = Color::Hex(0xf2b632);
constexpr Color lime = Color::Hex(0x9dff3c);
constexpr Color dark = palette::charcoal.Shaded(0.55f);

// The index of a tyre item picks its design here, so the list must be at least as long as the
// number of tyre items.
constexpr std::array<WheelDesign, 8> designs{{
    {silver, palette::slate, silver, 8, 0.115f, 0.3f},
    {silver, dark, palette::white, 5, 0.085f, 0.36f},
    {silver, palette::red, silver, 4, 0.04f, 0.25f, palette::white},
    {palette::red, dark, palette::red, 6, 0.07f, 0.36f},
    {palette::white, dark, palette::blue, 9, 0.075f, 0.36f, palette::charcoal, 40},
    {palette::orange, dark, palette::orange, 6, 0.11f, 0.26f, palette::charcoal, 0, true},
    {lime, dark, lime, 3, 0.09f, 0.39f, palette::charcoal, 25},
    {gold, dark, gold, 16, 0.028f, 0.36f, palette::charcoal, -20},
}};

constexpr std::uint32_t sides = 16;
constexpr float face = tyreWidth / 2;

// Degrees run from the top towards +Z: 0 gives (x, radius, 0) and 90 gives (x, 0, radius). Band
// uses it for normals as well as points.
Vec3 OnWheel(float x, float radius, float degrees) {
    return {x, radius * std::cos(Radians(degrees)), radius * std::sin(Radians(degrees))};
}

/// A band turned about the axle, between two points given as (x, radius).
void Band(MeshBuilder& mesh, Vec2 from, Vec2 to, Surface surface) {
    // The order of the points decides which way the band faces. Going towards +X along the tread
    // gives (0, 1), away from the axle, and going inwards on the sidewall gives (1, 0), out of the
    // wheel. The two points must differ, or there is no length to divide by.
    const Vec2 normal = glm::normalize(Vec2(from.y - to.y, to.x - from.x));
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t side = 0; side < sides; ++side) {
        const float angle = 360.0f * side / sides;
        for (const Vec2 point : {from, to}) {
            vertices.push_back(
                MeshBuilder::MakeVertex(OnWheel(point.x, point.y, angle), OnWheel(normal.x, normal.y, angle), surface));
        }
        // Every side adds two vertices, so side 15 starts at 30. The remainder joins it to vertex
        // 0 and closes the ring.
        const std::uint32_t here = 2 * side, next = 2 * ((side + 1) % sides);
        indices.insert(indices.end(), {here, next, next + 1, here, next + 1, here + 1});
    }
    mesh.Add(vertices, indices);
}

MeshPtr ModelWheel(const WheelDesign& design) {
    constexpr float radius = Hull::wheelRadius;
    constexpr float hub = 0.1f;
    const auto metal = [](Color color) { return finish::Plain(color).Glossy(0.5f); };
    const float inside = design.rimRadius - 0.045f;

    MeshBuilder mesh;
    mesh.Disc({-face, 0, 0}, radius, -axis::right, finish::rubber, 8);
    Band(mesh, {-face, radius}, {face - 0.06f, radius}, finish::Plain(palette::charcoal.Shaded(0.8f)));
    Band(mesh, {face - 0.06f, radius}, {face, radius - 0.08f}, finish::rubber);
    Band(mesh, {face, radius - 0.08f}, {face, design.rimRadius}, finish::Plain(design.sidewall));
    Band(mesh, {face, design.rimRadius}, {face - 0.04f, inside}, metal(design.rim));
    // Slightly wider than the opening in the rim, so that no gap shows round its edge.
    mesh.Disc({face - 0.04f, 0, 0}, inside + 0.01f, axis::right, metal(design.dish), 12);
    for (int spoke = 0; spoke < design.spokes; ++spoke) {
        const float angle = 360.0f * spoke / design.spokes;
        // The root lies within the radius of the hub, whose cone covers the ends of the spokes.
        const Vec3 root = OnWheel(face, hub / 2, angle);
        const Vec3 tip = OnWheel(face - 0.025f, inside + 0.01f, angle + design.twist);
        // Square to the tip's angle and not the root's, so a twisted spoke stays a flat blade of
        // even width.
        const Vec3 across = OnWheel(0, design.spokeWidth / 2, angle + design.twist + 90);
        mesh.Quad(root - across, tip - across, tip + across, root + across, metal(design.spoke));
    }
    mesh.Cone({face - 0.02f, 0, 0}, {face + 0.03f, 0, 0}, hub, hub * 0.6f, metal(design.rim), 6);
    for (int knob = 0; design.isKnobbly && knob < 10; ++knob) {
        mesh.At({Vec3(0), Euler(36.0f * knob, 0, 0)}, [&] {
            // Shifted by 0.015 towards the outside, so that the knobs stand out from the sidewall.
            mesh.Block({0.015f, radius - 0.1f, 0}, {tyreWidth, 0.125f, 0.15f}, finish::plastic);
        });
    }
    return mesh.Build();
}

}  // namespace

const MeshPtr& WheelMesh(int design) {
    static std::array<MeshPtr, designs.size()> meshes;
    // `at` throws for an index outside the table, which covers the unchecked accesses that follow.
    if (!meshes.at(design)) meshes[design] = ModelWheel(designs[design]);
    return meshes[design];
}

}  // namespace kerbside
