/*
 * Paints the interface's pictures in code, so they need no image files. Each public function
 * paints its picture on the first call, keeps it in a local static and returns that same shared
 * texture from then on, so a change to one shows wherever it is used. The painters work in pixels
 * of the sizes given there, with y running downwards, and later shapes cover earlier ones.
 */
#include "content/kit/Theme.h"
#include "engine/ui/Painter.h"

namespace kerbside::theme {
namespace {

void PaintCoin(Painter& painter) {
    const Vec2 center(64, 62);
    const Color edge = Color::Hex(0xb56a00);
    // This lower copy gives the coin its thickness. It reaches down to 126 of the 128 pixels,
    // which is why the centre lies at 62 and not 64.
    painter.Circle(center + Vec2(0, 5), 59, edge);
    painter.Circle(center, 59, edge);
    painter.Circle(center, 55, Brush::Linear({40, 8}, Color::Hex(0xfff08a), {88, 116}, Color::Hex(0xffb81c)));
    painter.Circle(center, 42, Color::Hex(0xdd8a06));
    // Set 2 pixels lower than the dark disc behind it, this leaves a crescent 5 wide at the top
    // and 1 at the bottom, so the middle looks sunken.
    painter.Circle(center + Vec2(0, 2), 39,
                   Brush::Linear({64, 20}, Color::Hex(0xf7a912), {64, 104}, Color::Hex(0xffc933)));
    painter.Symbol(Icon::Star, center + Vec2(0, 3), 60, Color::Hex(0xd17c00));
    painter.Symbol(Icon::Star, center - Vec2(0, 1), 60, Color::Hex(0xfff3a6));
    painter.Arc(center, 49, 4, -70, -20, white.WithAlpha(0.85f));
}

/// A gloved hand; `growth` fattens every part, which gives the outline.
void PaintGlove(Painter& painter, float growth, const Brush& brush) {
    // A line's width counts both sides, hence twice the growth: 38 becomes 52 for a growth of 7.
    painter.Line({102, 36}, {102, 150}, 38 + 2 * growth, brush);
    painter.Line({138, 106}, {138, 150}, 34 + 2 * growth, brush);
    painter.Line({170, 116}, {170, 156}, 33 + 2 * growth, brush);
    painter.Line({200, 130}, {198, 166}, 30 + 2 * growth, brush);
    painter.Line({52, 144}, {104, 196}, 36 + 2 * growth, brush);
    painter.Polygon({{102, 150}, {194, 156}, {192, 180}, {176, 204}, {116, 204}}, brush, 19 + growth);
}

void PaintHand(Painter& painter) {
    PaintGlove(painter, 7, night);
    PaintGlove(painter, 0, Brush::Linear({100, 90}, white, {170, 240}, Color::Hex(0xcddbf5)));
    // The white fingers touch and hide the outline between them, so the gaps are drawn again on
    // top, where neighbours meet: the first at 102 + 19 = 121.
    for (const Vec2 gap : {Vec2(121, 100), Vec2(154, 108), Vec2(186, 122)}) painter.Line(gap, {gap.x, 138}, 5, night);
    painter.Box({{92, 212}, {200, 254}}, night, 15);
    painter.Box({{99, 219}, {193, 247}}, yellow, 9);
}

void PaintBackground(Painter& painter) {
    const Vec2 size = painter.Size();
    painter.Fill(Brush::Radial(size * Vec2(0.5f, 0.3f), Color::Hex(0x2f7fdb), size.x * 0.68f, Color::Hex(0x132a63)));
}

void PaintGlow(Painter& painter) {
    // Must be set before the circle is drawn. At twice the circle's radius, it leaves no hard
    // edge.
    painter.softness = painter.Size().x / 2;
    painter.Circle(painter.Size() / 2.0f, painter.Size().x / 4, white);
}

void PaintRays(Painter& painter) {
    constexpr int step = 30;
    const Vec2 center = painter.Size() / 2.0f;
    const Brush fading = Brush::Radial(center, white, center.x, white.WithAlpha(0));
    // Clear white rather than clear black, so that smoothing at the rays' edges doesn't darken
    // them.
    painter.Fill(white.WithAlpha(0));
    for (int angle = 0; angle < 360; angle += step) {
        const auto tip = [&](float turn) {
            return center + Vec2(std::sin(Radians(turn)), std::cos(Radians(turn))) * center.x;
        };
        // Each ray fills half a step, 15 degrees, and leaves the other half open, which makes 12
        // rays.
        painter.Polygon({center, tip(angle), tip(angle + step / 2.0f)}, fading);
    }
}

}  // namespace

TexturePtr CoinPicture() {
    static const TexturePtr picture = Painter::Paint(128, 128, PaintCoin);
    return picture;
}

TexturePtr HandPicture() {
    static const TexturePtr picture = Painter::Paint(256, 256, PaintHand);
    return picture;
}

TexturePtr BackgroundPicture() {
    static const TexturePtr picture = Painter::Paint(256, 144, PaintBackground);
    // The picture is a plain gradient meant to be stretched over a screen, so it has no use for
    // smaller copies.
    picture->mipmaps = false;
    return picture;
}

TexturePtr GlowPicture() {
    static const TexturePtr picture = Painter::Paint(128, 128, PaintGlow);
    return picture;
}

TexturePtr RaysPicture() {
    static const TexturePtr picture = Painter::Paint(384, 384, PaintRays);
    return picture;
}

}  // namespace kerbside::theme
