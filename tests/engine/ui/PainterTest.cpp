/*
 * Paints shapes on a 100 x 100 texture and compares the summed alpha with the area known from
 * geometry, within one per cent, so that a partly covered edge pixel counts as a fraction.
 */
#include "engine/ui/Painter.h"

#include <gtest/gtest.h>

namespace kerbside {
namespace {

TEST(PainterTest, ShapesCoverTheirTrueAreaInTheirOwnColour) {
    static constexpr Color red = Color::Hex(0xff0000);
    const std::pair<void (*)(Painter&), float> cases[] = {
        {[](Painter& painter) {
             // Only the part on the texture counts: x 0 to 20, y 10.5 to 100.
             painter.Box({{-50, 10.5f}, {20, 500}}, red);
         },
         20 * 89.5f},
        {[](Painter& painter) {
             painter.Ellipse({50, 50}, {40, 20}, red);
         },
         pi * 40 * 20},
        {[](Painter& painter) {
             painter.Sector({50, 50}, 40, -45, 225, red);
         },
         pi * 40 * 40 * 0.75f},
        {[](Painter& painter) {
             // A quarter ring of radius 30 is pi * 15 long and 10 wide. Its two round ends of
             // radius 5 add pi * 25.
             painter.Arc({50, 50}, 30, 10, 300, 390, red);
         },
         pi * 15 * 10 + pi * 25},
        {[](Painter& painter) {
             painter.Polygon({{10, 10}, {90, 10}, {50, 40}, {10, 90}}, red);
         },
         2800},
    };
    for (const auto& [paint, expected] : cases) {
        const TexturePtr texture = Painter::Paint(100, 100, paint);
        float area = 0;
        for (const Color32 pixel : texture->Pixels().pixels) {
            area += pixel.a / 255.0f;
            // A soft edge may lower the alpha but must not darken the red.
            ASSERT_TRUE(pixel.a == 0 || pixel.r == 255);
        }
        EXPECT_NEAR(area, expected, expected / 100);
    }
}

}  // namespace
}  // namespace kerbside
