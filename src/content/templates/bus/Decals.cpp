/*
 * Paints the decals and hands each out as a material. DecalMaterial looks the index up in
 * `decals`, runs that painter on a 512 by 128 canvas the first time it is asked for, and keeps the
 * result. The painters share no state. Each works in pixels from the top left and from back to
 * front, often with a larger shape in a contrasting colour underneath, so the order of the drawing
 * calls matters.
 */
#include <cmath>

#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/templates/bus/Hull.h"
#include "content/templates/bus/ItemArt.h"
#include "engine/core/Random.h"
#include "engine/ui/Painter.h"

namespace kerbside {
namespace {

constexpr float width = 512, height = 128;
constexpr Color ink = palette::charcoal;

/// With an outline, so that it shows on any paint.
void Badge(Painter& painter, Icon icon, Vec2 at, float size, Color color, Color edge) {
    const TextStyle style{.size = size, .color = color, .wraps = false, .shrinksToFit = false};
    painter.Write(IconText(icon), {at - size, at + size}, style.Outlined(3.5f, edge));
}

/// A wavering row of one symbol, large and small by turns.
void Trail(Painter& painter, Icon icon, const std::vector<Color>& colors, Color edge) {
    for (int place = 0; place < 7; ++place) {
        const bool isLarge = place % 2 == 1;
        // Large symbols sit on the middle line, and the small ones swing between 88 and 40. As the
        // colours follow the same count, a list of two gives one colour to the small symbols and
        // the other to the large. The list must not be empty.
        const Vec2 at{40 + 72.0f * place, isLarge ? 64 : place % 4 == 0 ? 88 : 40};
        Badge(painter, icon, at, isLarge ? 84 : 46, colors[place % colors.size()], edge);
    }
}

std::vector<Vec2> Wave(Span across, float y, float swell, float phase) {
    std::vector<Vec2> points;
    // One swell is 2 pi x 24, about 151 pixels, long, with a point every 8.
    for (float x = across.from; x <= across.to; x += 8) points.emplace_back(x, y + swell * std::sin(x / 24 + phase));
    return points;
}

void Flames(Painter& painter) {
    const std::array<Color, 4> heat{ink, Color::Hex(0xff5a1f), palette::yellow, palette::cream};
    // All the tongues of one shell come before the next shell, so that no dark outline covers a
    // neighbour's fire. The inner shells have 0.99, 0.73 and 0.47 of the full length.
    for (int shell = 0; shell < std::ssize(heat); ++shell) {
        for (int tongue = -2; tongue <= 2; ++tongue) {
            const Vec2 root{474 - 11 * tongue * tongue, 64 + 15 * tongue};
            const float length = (460 - 95.0f * std::abs(tongue)) * (shell == 0 ? 1 : 1.25f - 0.26f * shell);
            const float thickness = 20 - 4.0f * shell;
            std::vector<Vec2> outline;
            for (int step = -12; step <= 12; ++step) {
                // Runs from 0 at the root to 1 at the tip and back again, along the upper edge on
                // the way out and the lower one on the return. The width falls to nothing at the
                // tip.
                const float t = 1 - std::abs(step) / 12.0f;
                const Vec2 spine = root + Vec2(-length, 8 * tongue + 9 * std::sin(t * 9 + tongue)) * t;
                outline.push_back(spine + Vec2(0, step < 0 ? -thickness : thickness) * (1 - t * t));
            }
            painter.Polygon(outline, heat[shell], 1);
            painter.Circle(root, thickness + 1, heat[shell]);
        }
    }
}

void Waves(Painter& painter) {
    const std::array<Color, 3> water{Color::Hex(0x8be3f7), Color::Hex(0x2fa8e8), Color::Hex(0x1a4fb4)};
    for (int row = 0; row < 3; ++row) {
        const std::vector<Vec2> wave = Wave({20, 492}, 32 + 32.0f * row, 12, row * 0.7f);
        painter.Polyline(wave, 28, palette::white);
        painter.Polyline(wave, 19, water[row]);
    }
}

void Chequers(Painter& painter) {
    for (int column = 0; column < 16; ++column) {
        for (int row = 0; row < 4; ++row) {
            // The squares grow from 9 pixels until, from column 8 on, they fill the 28-pixel grid.
            const float size = std::min(28.0f, 9 + 2.4f * column);
            const Vec2 middle{50 + 28.0f * column - 6.0f * row + 9, 22 + 28.0f * row};
            // The sides slant as the columns do: a full square leans 2 x 3 = 6 pixels over its
            // height, as much as `middle` shifts from row to row.
            const Vec2 across{size / 2, 0}, down{-size * 3 / 28, size / 2};
            painter.Polygon(
                {middle - across - down, middle + across - down, middle + across + down, middle - across + down},
                (column + row) % 2 == 0 ? ink : palette::white);
        }
    }
}

void Lightning(Painter& painter) {
    const std::vector<Vec2> bolt{{14, 96},  {190, 22},  {180, 52}, {345, 14},  {335, 44},
                                 {498, 26}, {290, 112}, {302, 78}, {140, 114}, {152, 80}};
    painter.Polygon(bolt, ink, 7);
    painter.Polygon(bolt, Brush::Linear({0, 20}, Color::Hex(0xfff68a), {0, 110}, palette::yellow), 1);
}

void Daisies(Painter& painter) {
    painter.Polyline(Wave({16, 496}, 66, 16, 0), 7, palette::green.Shaded(0.7f));
    for (int flower = 0; flower < 5; ++flower) {
        const Vec2 at{60 + 98.0f * flower, flower % 2 == 0 ? 62 : 74};
        const float size = flower % 2 == 0 ? 32 : 22;
        for (const float outline : {3.0f, 0.0f}) {
            const Color petal = outline > 0 ? ink : flower % 2 == 0 ? palette::white : palette::pink;
            // The limit stops short of the full circle, since rounding in the seven added steps
            // could otherwise let in an eighth petal.
            for (float angle = 0; angle < 2 * pi - 0.1f; angle += 2 * pi / 7) {
                painter.Circle(at + Vec2(std::cos(angle), std::sin(angle)) * size, size * 0.48f + outline, petal);
            }
        }
        painter.Circle(at, size * 0.62f, palette::yellow);
    }
}

void Rainbow(Painter& painter) {
    const std::array<Color, 6> bands{palette::red,   palette::orange, palette::yellow,
                                     palette::green, palette::blue,   palette::purple};
    painter.Arc({256, 420}, 376, 74, -27, 27, palette::white);
    // Bands 12 wide are set 11 apart, so they overlap by a pixel and no white shows between them.
    for (int band = 0; band < 6; ++band) painter.Arc({256, 420}, 404 - 11.0f * band, 12, -27, 27, bands[band]);
    // The outermost band ends near x 73 and 439, where the clouds, drawn last, cover the cut ends.
    for (const float x : {72.0f, 440.0f}) Badge(painter, Icon::Cloud, {x, 78}, 104, palette::white, palette::steel);
}

void Melody(Painter& painter) {
    for (int line = 0; line < 5; ++line) painter.Polyline(Wave({12, 500}, 32 + 16.0f * line, 7, 0), 3, palette::white);
    Trail(painter, Icon::Music, {ink}, palette::white);
}

void Skyline(Painter& painter) {
    Random random(7);
    painter.Circle({376, 48}, 40, palette::cream);
    for (float x = 12; x < width - 50; x += 41) {
        const Rect tower{{x, random.Float(12, 78)}, {x + 38, height - 6}};
        painter.Box({tower.min - 2.0f, tower.max + 2.0f}, palette::white, 3);
        painter.Box(tower, Color::Hex(0x232c52).Shaded(random.Float(1, 1.7f)), 2);
        for (float y = tower.min.y + 8; y < height - 20; y += 16) {
            for (const float left : {x + 7, x + 22}) {
                if (random.Chance(0.7f)) painter.Box({{left, y}, {left + 9, y + 9}}, palette::yellow);
            }
        }
    }
}

void BlastOff(Painter& painter) {
    painter.Box({{6, 8}, {width - 6, height - 8}},
                Brush::Linear({0, 0}, Color::Hex(0x1b1f4d), {width, 0}, palette::purple), 56);
    Random random(3);
    for (int star = 0; star < 40; ++star) {
        painter.Circle({random.Float(40, 470), random.Float(20, 108)}, random.Float(1, 3), palette::white);
    }
    painter.Circle({110, 64}, 30, palette::orange);
    painter.Line({62, 78}, {158, 50}, 6, palette::cream);
    painter.Polygon({{200, 108}, {296, 70}, {306, 90}}, palette::yellow, 2);
    Badge(painter, Icon::Rocket, {330, 62}, 92, palette::white, palette::red);
    painter.Symbol(Icon::Moon, {446, 56}, 50, palette::cream);
}

// The position in this list is the index that DecalMaterial takes, so moving an entry changes
// which picture an index stands for.
constexpr std::array<void (*)(Painter&), 12> decals{
    Flames,
    [](Painter& painter) {
        Trail(painter, Icon::Star, {palette::white, palette::yellow}, ink);
    },
    Waves,
    Chequers,
    Lightning,
    [](Painter& painter) {
        Trail(painter, Icon::Heart, {palette::red, palette::pink}, palette::white);
    },
    Daisies,
    Rainbow,
    [](Painter& painter) { Trail(painter, Icon::Paw, {palette::bark}, palette::cream); },
    Melody,
    Skyline,
    BlastOff,
};

}  // namespace

const MaterialPtr& DecalMaterial(int index) {
    static std::array<MaterialPtr, decals.size()> made;
    // `at` throws for an index out of range, before the unchecked accesses that follow.
    if (!made.at(index))
        made[index] = materials::Copy(materials::Glass(), Painter::Paint(width, height, decals[index]));
    return made[index];
}

}  // namespace kerbside
