/*
 * Paints the bus's sign, number plate and liveries as textures. Liveries are laid out in metres of
 * bodywork: OnLivery turns a place on the bus into a pixel, and LiveryPlace turns it into a share
 * of the whole picture, so both have to go by the same rectangle. Livery supplies the canvas, runs
 * the painting function it is given and then whitens the corner that `offLivery` points at.
 */
#include "content/templates/bus/BusTextures.h"

#include "content/kit/Palette.h"
#include "engine/core/Random.h"
#include "engine/ui/Painter.h"

namespace kerbside {
namespace {

/// The stretch of the bus, as (z, y), that a livery covers.
const Rect liveryArea{{-5.8f, 0}, {5.8f, 3.6f}};
constexpr float liveryPixelsPerMetre = 88;

// Height is flipped because pixels count downwards: the top rear corner (z -5.8, y 3.6) lands on
// (0, 0), and (0, 1.8) on about (510, 158).
Vec2 OnLivery(float z, float y) {
    return Vec2(z - liveryArea.min.x, liveryArea.max.y - y) * liveryPixelsPerMetre;
}

TexturePtr Livery(void (*paint)(Painter&)) {
    const glm::ivec2 size(liveryArea.Size() * liveryPixelsPerMetre);
    return Painter::Paint(size.x, size.y, [paint](Painter& painter) {
        paint(painter);
        // Comes last, over whatever the livery painted there, so that the texture coordinate (0,
        // 0) reads white even when it is blended with its neighbours.
        painter.Box({{-4, -4}, {8, 8}}, Color::white);
    });
}

void Pumpkin(Painter& painter, Vec2 at, float size) {
    painter.Line(at, at + Vec2(0.12f, -1.05f) * size, size * 0.22f, palette::green);
    // The middle lobe is drawn last and lies over the other two. It is also the brightest, at 1.1
    // against 1.1 - 0.25 = 0.85.
    for (const float lobe : {-0.5f, 0.5f, 0.0f}) {
        painter.Ellipse(at + Vec2(lobe * size, 0), Vec2(0.62f, 0.85f) * size,
                        palette::orange.Shaded(1.1f - lobe * lobe));
    }
    const auto carve = [&](std::vector<Vec2> points) {
        for (Vec2& point : points) point = at + point * size;
        painter.Polygon(points, Color::Hex(0x2b1238));
    };
    for (const float side : {-1.0f, 1.0f})
        carve({{side * 0.15f, -0.05f}, {side * 0.4f, -0.45f}, {side * 0.65f, -0.05f}});
    carve({{-0.7f, 0.18f}, {-0.3f, 0.35f}, {0, 0.2f}, {0.3f, 0.35f}, {0.7f, 0.18f}, {0.35f, 0.62f}, {-0.35f, 0.62f}});
}

void Bat(Painter& painter, Vec2 at, float size) {
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec2> wing{{0, -0.15f}, {0.12f, -0.4f}, {0.2f, -0.1f}, {0.6f, -0.45f}, {1.1f, 0.05f},
                               {0.75f, 0},  {0.55f, 0.25f}, {0.3f, 0.12f}, {0, 0.45f}};
        for (Vec2& point : wing) point = at + point * Vec2(side, 1) * size;
        painter.Polygon(wing, Color::Hex(0x150a20), 0.5f);
    }
}

}  // namespace

TexturePtr SignTexture(std::string text) {
    constexpr int height = 48;
    TexturePtr sign = Painter::Paint(height * signAspect, height, [text = std::move(text)](Painter& painter) {
        painter.Fill(Color::Hex(0x14151a));
        painter.Write(text, {{20, 0}, painter.Size() - Vec2(20, 0)},
                      {.size = 42, .weight = FontWeight::Black, .color = Color::Hex(0xffb82e), .wraps = false});
    });
    // A sign longer than 16 times its height is given coordinates beyond 1 by Coachwork::Sign.
    sign->repeats = true;
    return sign;
}

TexturePtr PlateTexture(int bus) {
    return Painter::Paint(128, 32, [bus](Painter& painter) {
        painter.Fill(palette::white);
        painter.Box({{0, 0}, {14, 32}}, palette::blue);
        painter.Write(fmt::format("KRB 10{}", bus + 1), {{16, 0}, painter.Size()},
                      {.size = 25, .weight = FontWeight::Black, .color = palette::charcoal, .wraps = false});
    });
}

Vec2 LiveryPlace(Vec3 point) {
    return OnLivery(point.z, point.y) / (liveryArea.Size() * liveryPixelsPerMetre);
}

TexturePtr CircuitLivery() {
    return Livery([](Painter& painter) {
        painter.Fill(Color::white);
        const Color trace = Color::Hex(0xa9c0d6);
        for (int line = 0; line < 3; ++line) {
            const float y = 0.62f + 0.17f * line;
            // Each line bends 0.45 m further back than the one below it, and all climb by 0.32 m.
            const float bend = -0.2f - 0.45f * line;
            const Vec2 end = OnLivery(1.9f - 0.5f * line, y + 0.32f);
            painter.Polyline({OnLivery(-2.3f, y), OnLivery(bend, y), OnLivery(bend + 0.4f, y + 0.32f), end}, 4, trace);
            painter.Circle(end, 6, trace);
        }
    });
}

TexturePtr HalloweenLivery() {
    return Livery([](Painter& painter) {
        painter.Fill(Brush::Linear(OnLivery(0, 1.7f), Color::Hex(0x4a2382), OnLivery(0, 0.3f), Color::Hex(0xc2509b)));
        // Each draw moves the sequence on, so one added to the loop changes the bats and dots
        // after it.
        Random random(31);
        for (float z = -4.4f; z < 4.4f; z += 0.7f) {
            Bat(painter, OnLivery(z, random.Float(1.2f, 1.35f)), random.Float(12, 20));
            painter.Circle(OnLivery(z + 0.3f, random.Float(2.8f, 3.05f)), 3, palette::yellow);
        }
        for (const float z : {-1.5f, 0.0f, 1.5f}) Pumpkin(painter, OnLivery(z, 0.82f), z == 0 ? 36 : 28);
    });
}

}  // namespace kerbside
