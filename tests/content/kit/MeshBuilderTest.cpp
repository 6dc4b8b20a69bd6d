/*
 * Checks the builder's triangles by geometry instead of by stored meshes: the volume they enclose,
 * the side they face and the order in which shapes come out.
 */
#include "content/kit/MeshBuilder.h"

#include <gtest/gtest.h>

namespace kerbside {
namespace {

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardEvenWhenMirrored) {
    // Lies away from the origin so that a missing face shows: it would have a volume of its own
    // under it and spoil the sum.
    const Vec3 center(3, 4, 5);
    const Surface white;
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> draw;
        // The volume of one copy. The beam has 0.5 * 0.5 * 4 = 1, the cone pi * 1 * 3 / 3 = pi,
        // and the prism a triangle of area 1 over a depth of 3.
        float volume;
    } cases[] = {
        {"box",
         [&](MeshBuilder& mesh) {
             mesh.Box(center, {1, 2, 3}, white);
         },
         6},
        {"rounded",
         [&](MeshBuilder& mesh) {
             mesh.RoundedBox(center, {1, 2, 3}, 0.2f, white, 3);
         },
         5.8f},
        {"beam", [&](MeshBuilder& mesh) { mesh.Beam(center, center + Vec3(0, 4, 0), 0.5f, white); }, 1},
        {"cone", [&](MeshBuilder& mesh) { mesh.Cone(center, center + Vec3(3, 0, 0), 1, 0, white, 40); }, pi},
        {"sphere",
         [&](MeshBuilder& mesh) {
             mesh.Sphere(center, {1, 2, 1}, white, 40);
         },
         pi * 8 / 3},
        {"lump", [&](MeshBuilder& mesh) { mesh.Lump(center, Vec3(1), white, 7); }, 2.54f},
        {"torus", [&](MeshBuilder& mesh) { mesh.Torus(center, axis::up, 2, 1, white, 40); }, 8.16f},
        {"prism",
         [&](MeshBuilder& mesh) {
             mesh.Prism({{1, 1}, {3, 1}, {1, 2}}, 4, 1, white);
         },
         3},
    };
    for (const auto& solid : cases) {
        for (const MeshBuilder::Order order : {MeshBuilder::Order::AsDrawn, MeshBuilder::Order::LatestFirst}) {
            MeshBuilder builder;
            // The mesh then holds the solid and its mirror image, hence the halving below.
            builder.Mirrored([&] { solid.draw(builder); });
            const MeshPtr mesh = builder.Build(order);

            // The signed volumes under the triangles add up to the solid's only if it is closed and none is turned
            // inward.
            float volume = 0;
            for (std::size_t index = 0; index < mesh->Indices().size(); index += 3) {
                const auto corner = [&](int offset) { return mesh->Vertices()[mesh->Indices()[index + offset]]; };
                const Vec3 a = corner(0).position, b = corner(1).position, c = corner(2).position;
                volume += glm::dot(a, glm::cross(b, c)) / 6;
                // The winding must agree with the stored normal. A triangle without area gives 0
                // and fails as well.
                ASSERT_GT(glm::dot(corner(0).normal, glm::cross(b - a, c - a)), 0) << solid.name;
            }
            // For the box the sum is 12, and half of it must lie within 0.6 of 6. A mirror image
            // turned inward would cancel the first copy and bring the sum near 0. The tolerance of
            // a tenth leaves room for round shapes made of flat faces.
            EXPECT_NEAR(volume / 2, solid.volume, solid.volume * 0.1f) << solid.name;
        }
    }
}

TEST(MeshBuilder, LatestFirstStartsWithTheLastShapeDrawn) {
    MeshBuilder builder;
    builder.Block(Vec3(0), {4, 3, 0.5f}, Color::white);
    builder.Panel({0, 1.5f, 0.3f}, {1, 1}, axis::forward, Color::black);
    const MeshPtr mesh = builder.Build(MeshBuilder::Order::LatestFirst);

    // Six indices make the panel's two triangles. The block, 0.5 deep about the origin, reaches
    // only z = 0.25, so 0.3 identifies the panel.
    for (const int corner : {0, 1, 2, 3, 4, 5}) {
        EXPECT_FLOAT_EQ(mesh->Vertices()[mesh->Indices()[corner]].position.z, 0.3f) << corner;
    }
    // Build also empties the builder.
    EXPECT_TRUE(builder.IsEmpty());
}

}  // namespace
}  // namespace kerbside
