/*
 * Checks that a mesh updates its normals and bounds with its positions, and refuses data that does
 * not fit together.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

namespace kerbside {
namespace {

TEST(MeshTest, ADentTurnsOnlyTheNormalsThatItTouches) {
    const Vec3 smooth = Normalized({1, 1, 0});
    Mesh mesh({{{0, 0, 0}}, {{0, 0, 1}}, {{1, 0, 0}}, {{5, 0, 0}, smooth}, {{5, 0, 1}}, {{6, 0, 0}}},
              {0, 1, 2, 3, 4, 5});
    std::vector<Vec3> dented = mesh.Positions();
    // Tilts the first triangle to the normal (1, 1, 0). The second must keep the normal it was
    // given, though its flat one is (0, 1, 0).
    dented[2].y = -1;
    mesh.SetPositions(dented);

    EXPECT_LT(AngleBetween(mesh.Vertices()[0].normal, {1, 1, 0}), 0.1f);
    EXPECT_EQ(mesh.Vertices()[3].normal, smooth);
    EXPECT_EQ(mesh.GetBounds().min.y, -1);
}

TEST(MeshTest, RefusesWhatDoesNotFit) {
    const std::vector<Vertex> three(3);
    // Two indices make no triangle, and index 3 lies past three vertices.
    EXPECT_ANY_THROW(Mesh(three, {0, 1}));
    EXPECT_ANY_THROW(Mesh(three, {0, 1, 3}));
    EXPECT_ANY_THROW(Mesh(three, {0, 1, 2}).SetPositions({Vec3(0)}));
}

}  // namespace
}  // namespace kerbside
