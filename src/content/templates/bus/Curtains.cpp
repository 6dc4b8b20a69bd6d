/*
 * Paints one small repeating texture for each entry in `cloths` and keeps them for the life of the
 * program. CurtainTexture fills the ground, has Weave draw the figure line by line, four lines to
 * a tile, and lays soft fold shadows over the result. The figures are spaced to carry on across
 * opposite edges, so that the repeats join up.
 */
#include "content/kit/Palette.h"
#include "content/templates/bus/Bus.h"
#include "engine/ui/Painter.h"

namespace kerbside {
namespace {

constexpr float size = 128;
constexpr float cell = size / 4;

enum class Pattern { Plain, Stripes, Checks, Symbols, Zigzag };

struct Cloth {
    Color ground;
    Pattern pattern;
    Color figure = palette::white;
    Icon symbol = Icon::Circle;
};

constexpr std::array<Cloth, 9> cloths{{
    {Color::Hex(0xd8202f), Pattern::Plain},
    {palette::blue, Pattern::Stripes},
    {palette::white, Pattern::Checks, palette::green.WithAlpha(0.65f)},
    {palette::orange, Pattern::Symbols},
    {Color::Hex(0x3340a8), Pattern::Symbols, palette::yellow, Icon::Star},
    {palette::pink, Pattern::Symbols, palette::white, Icon::Heart},
    {Color::Hex(0x1f8a4c), Pattern::Symbols, Color::Hex(0xc4ef6a), Icon::Leaf},
    {palette::purple, Pattern::Zigzag, Color::Hex(0x7df3e6)},
    {palette::yellow, Pattern::Symbols, palette::cream, Icon::Diamond},
}};

/// Draws the figure that belongs to the line at `offset` from the edge.
void Weave(Painter& painter, const Cloth& cloth, float offset, bool isOdd) {
    const Rect upright{{offset, 0}, {offset + cell / 2, size}};
    switch (cloth.pattern) {
        case Pattern::Plain: return;
        // Checks are stripes both ways: after the level band the case falls through to draw the
        // upright one. Their figure is translucent, so the crossings come out stronger.
        case Pattern::Checks: painter.Box({{0, offset}, {size, offset + cell / 2}}, cloth.figure); [[fallthrough]];
        case Pattern::Stripes: return painter.Box(upright, cloth.figure);
        case Pattern::Symbols:
            // Odd lines start one cell further on, which staggers the symbols: x is 16 and 80 on
            // even lines, 48 and 112 on odd ones.
            for (float x = cell * (isOdd ? 1.5f : 0.5f); x < size; x += 2 * cell) {
                painter.Symbol(cloth.symbol, {x, offset + cell / 2}, cell * 0.85f, cloth.figure);
            }
            return;
        case Pattern::Zigzag:
            for (float x = 0; x < size; x += cell) {
                painter.Polyline({{x, offset + 8}, {x + cell / 2, offset + 24}, {x + cell, offset + 8}}, 8,
                                 cloth.figure);
            }
    }
}

TexturePtr CurtainTexture(const Cloth& cloth) {
    TexturePtr texture = Painter::Paint(size, size, [cloth](Painter& painter) {
        painter.Fill(cloth.ground);
        for (int line = 0; line < 4; ++line) Weave(painter, cloth, line * cell, line % 2 == 1);
        // The shadows of the folds.
        painter.softness = 10;
        for (float x = cell * 0.75f; x < size; x += cell) {
            // Reaching a cell beyond the top and bottom keeps the softened ends of the shadow out
            // of the picture.
            painter.Box({{x - 4, -cell}, {x + 4, size + cell}}, Color::black.WithAlpha(0.25f));
        }
    });
    texture->repeats = true;
    return texture;
}

}  // namespace

std::vector<TexturePtr> CurtainTextures() {
    // Painted on the first call; later calls copy only the list of pointers.
    static const std::vector<TexturePtr> textures = [] {
        std::vector<TexturePtr> made;
        for (const Cloth& cloth : cloths) made.push_back(CurtainTexture(cloth));
        return made;
    }();
    return textures;
}

}  // namespace kerbside
