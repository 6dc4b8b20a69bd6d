/*
 * Paints the textures of the driving interface from lines, boxes, arcs and polygons. Each public
 * function paints on its first call into a local static and returns that same picture from then
 * on. Later shapes cover earlier ones, and the painter's softness and erases settings stay in
 * force until they are set again, so the order of statements matters. Random shapes use fixed
 * seeds, which keeps a picture alike from run to run.
 */
#include "content/templates/play/PlayPictures.h"

#include "content/kit/Theme.h"
#include "engine/core/Random.h"
#include "engine/ui/Painter.h"

namespace kerbside::playPictures {
namespace {

constexpr Color white = Color::white;
constexpr Color rubber = Color::Hex(0x20242e);
constexpr Color lightSteel = Color::Hex(0xf1f5fa);
constexpr Color darkSteel = Color::Hex(0x8793a6);
constexpr int symbolSize = 128;

// Gives a unit vector for an angle measured clockwise from straight up, in a picture whose y grows
// downwards: 0 gives (0, -1), 90 gives (1, 0) and 180 gives (0, 1).
Vec2 Towards(float degrees) {
    return {std::sin(Radians(degrees)), -std::cos(Radians(degrees))};
}

/// A steel plate on its arm, which runs off the bottom of the picture.
void PaintPedalPlate(Painter& painter, const Rect& plate, Color trim) {
    const float middle = plate.Center().x;
    // Painted before the plate and begun 20 inside it, so that the plate covers the joint.
    painter.Box({{middle - 24, plate.max.y - 20}, {middle + 24, painter.Size().y}},
                Brush::Linear({middle - 24, 0}, darkSteel.Shaded(0.8f), {middle + 24, 0}, rubber), 8);
    // Raised for the shadow alone, then put back to 1 so that the plate gets crisp edges.
    painter.softness = 12;
    painter.Box({plate.min + Vec2(0, 5), plate.max + Vec2(0, 5)}, Color::black.WithAlpha(0.5f), 34);
    painter.softness = 1;
    painter.Box(plate, rubber, 34);
    // The corner radius falls as the inset grows, 34 at the rim, 29 at 5 in and 21 at 14 in, which
    // keeps the corners close to concentric.
    painter.Frame({plate.min + 5.0f, plate.max - 5.0f}, 6, trim, 29);
    painter.Box({plate.min + 14.0f, plate.max - 14.0f}, Brush::Linear(plate.min, lightSteel, plate.max, darkSteel), 21);
}

void PaintGrip(Painter& painter, Vec2 from, Vec2 to) {
    // A pale copy 3 lower goes down first, so that a light edge shows beneath the dark grip.
    painter.Line(from + Vec2(0, 3), to + Vec2(0, 3), 22, white.WithAlpha(0.7f));
    painter.Line(from, to, 22, rubber);
}

// All measures are fractions of the width, so the same code serves the 512 wheel and the 128
// symbol. It expects a square picture. The spokes end at 0.4 of the width, where the rim, of
// radius 0.42, covers their ends.
void PaintWheel(Painter& painter, Color color) {
    const Vec2 hub = painter.Size() / 2.0f;
    const float size = painter.Size().x;
    for (const float angle : {-85.0f, 85.0f, 180.0f}) {
        painter.Line(hub, hub + Towards(angle) * size * 0.4f, size * 0.11f, color);
    }
    painter.Circle(hub, size * 0.15f, color);
    painter.Ring(hub, size * 0.42f, size * 0.11f, color);
}

}  // namespace

TexturePtr GasPedal() {
    static const TexturePtr picture = Painter::Paint(200, 440, [](Painter& painter) {
        PaintPedalPlate(painter, {{10, 10}, {190, 400}}, theme::green);
        // Seven grips 47 apart run from y 64 to 346, centred on the plate's middle at 205.
        for (int row = 0; row < 7; ++row) {
            const float y = 64 + 47.0f * row;
            PaintGrip(painter, {56, y}, {144, y});
        }
    });
    return picture;
}

TexturePtr BrakePedal() {
    static const TexturePtr picture = Painter::Paint(334, 264, [](Painter& painter) {
        PaintPedalPlate(painter, {{10, 30}, {324, 228}}, theme::red);
        // Five upright grips 50 apart run from x 67 to 267, centred on the plate's middle at 167.
        for (int column = 0; column < 5; ++column) {
            const float x = 67 + 50.0f * column;
            PaintGrip(painter, {x, 78}, {x, 178});
        }
    });
    return picture;
}

TexturePtr PlainWheel() {
    static const TexturePtr picture = Painter::Paint(512, 512, [](Painter& painter) {
        PaintWheel(painter, rubber);
        // Radius and thickness repeat the rim's, 0.42 and 0.11 of 512, so that the mark spans the
        // whole rim. They have to follow if PaintWheel's fractions change.
        painter.Arc({256, 256}, 215, 56, -3, 3, theme::yellow);
        painter.Circle({256, 256}, 40, darkSteel);
    });
    return picture;
}

TexturePtr GearKnob() {
    static const TexturePtr picture = Painter::Paint(160, 120, [](Painter& painter) {
        painter.softness = 10;
        painter.Box({{10, 18}, {150, 112}}, Color::black.WithAlpha(0.5f), 36);
        painter.softness = 1;
        painter.Box({{8, 8}, {152, 104}}, Brush::Linear({0, 8}, lightSteel, {0, 104}, darkSteel), 36);
        painter.Box({{18, 17}, {142, 95}}, Brush::Linear({0, 17}, rubber.Shaded(2), {0, 95}, rubber), 28);
    });
    return picture;
}

TexturePtr WheelSymbol() {
    static const TexturePtr picture =
        Painter::Paint(symbolSize, symbolSize, [](Painter& painter) { PaintWheel(painter, white); });
    return picture;
}

TexturePtr SeatBeltSymbol() {
    static const TexturePtr picture = Painter::Paint(symbolSize, symbolSize, [](Painter& painter) {
        painter.Circle({64, 22}, 19, white);
        painter.Box({{28, 46}, {100, 126}}, white, 22);
        // The belt's path is drawn twice. The first pass erases a channel 22 wide through the
        // figure, the second lays a white band 10 wide in it, leaving a clear gap of 6 on either
        // side. In the other order the belt would be erased too.
        for (const bool isGap : {true, false}) {
            painter.erases = isGap;
            painter.Polyline({{106, 42}, {20, 104}, {108, 104}}, isGap ? 22 : 10, white);
        }
    });
    return picture;
}

TexturePtr HeadLightSymbol() {
    static const TexturePtr picture = Painter::Paint(symbolSize, symbolSize, [](Painter& painter) {
        painter.Sector({70, 64}, 48, 0, 180, white);
        for (const float y : {28.0f, 52.0f, 76.0f, 100.0f}) painter.Line({10, y + 4}, {54, y - 4}, 11, white);
    });
    return picture;
}

TexturePtr WiperSymbol() {
    static const TexturePtr picture = Painter::Paint(symbolSize, symbolSize, [](Painter& painter) {
        const Vec2 pivot{64, 112};
        for (const float radius : {88.0f, 42.0f}) painter.Arc(pivot, radius, 10, -40, 40, white);
        // These edges stand at the same 40 degrees where the arcs end, and join radius 42 to 88,
        // closing the outline of the wiped area. The blade, at 14 degrees, ends between the arcs
        // at 70.
        for (const float side : {-40.0f, 40.0f}) {
            painter.Line(pivot + Towards(side) * 42.0f, pivot + Towards(side) * 88.0f, 10, white);
        }
        painter.Line(pivot, pivot + Towards(14) * 70.0f, 11, white);
    });
    return picture;
}

TexturePtr Burst() {
    static const TexturePtr picture = Painter::Paint(320, 320, [](Painter& painter) {
        const auto star = [](float scale) {
            constexpr int corners = 24;
            // Seeded afresh in each call, so both stars get the same tips and the smaller one is a
            // true copy at 0.85, with red showing around it. Of the 24 corners, 15 degrees apart,
            // the even ones are tips of 126 to 156 and the odd ones notches at 96.
            Random random(7);
            std::vector<Vec2> points;
            for (int corner = 0; corner < corners; ++corner) {
                const float radius = corner % 2 ? 96 : random.Float(126, 156);
                points.push_back(Vec2(160) + Towards(360.0f * corner / corners) * radius * scale);
            }
            return points;
        };
        painter.Polygon(star(1), theme::red, 2);
        painter.Polygon(star(0.85f), Brush::Radial(Vec2(160), theme::gold, 130, theme::orange), 2);
    });
    return picture;
}

TexturePtr Vignette() {
    static const TexturePtr picture = Painter::Paint(128, 128, [](Painter& painter) {
        painter.Fill(white);
        // Erasing a box with soft edges from the full white lets the opacity rise gradually
        // towards the border. White takes a tint well, as AddRedFlash does with red.
        painter.erases = true;
        painter.softness = 44;
        painter.Box({Vec2(6), Vec2(122)}, white, 46);
    });
    return picture;
}

TexturePtr Skyline() {
    static const TexturePtr picture = Painter::Paint(1600, 300, [](Painter& painter) {
        Random random(11);
        for (float left = 0; left < painter.Size().x;) {
            const int columns = random.Int(3, 6);
            // Each column takes 20, half of it window. With 3 columns the width is 72, the windows
            // start at 11, 31 and 51, and the last ends at 61, so 11 is left on both sides.
            const float width = 12 + 20.0f * columns;
            const float top = random.Float(20, 190);
            // Reaches 20 below the picture's height of 300, so the rounded lower corners fall
            // outside and the buildings meet the bottom edge squarely.
            painter.Box({{left, top}, {left + width, 320}}, white, 5);
            for (float y = top + 16; y < 280; y += 26) {
                for (int column = 0; column < columns; ++column) {
                    const Vec2 corner(left + 11 + 20.0f * column, y);
                    // Windows are a darker shade, not holes, so they survive tinting. One chance
                    // is drawn for each place in the grid, so a change to the grid alters all the
                    // buildings after it as well.
                    if (random.Chance(0.6f)) painter.Box({corner, corner + Vec2(10, 14)}, white.Shaded(0.7f), 2);
                }
            }
            left += width + random.Float(2, 14);
        }
    });
    return picture;
}

}  // namespace kerbside::playPictures
