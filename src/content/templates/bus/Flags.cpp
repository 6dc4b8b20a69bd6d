/*
 * Paints the flags' pictures and models the one pole and cloth that they all share. A picture
 * reserves a strip at its left for the pole, and the mesh's texture coordinates rely on that
 * layout, so pictures and mesh must change together. FlagMaterial picks a painter from a table by
 * index, paints its picture on first use and keeps the material; FlagMesh keeps its mesh in the
 * same way. Both return references to statics, which stay valid between calls.
 */
#include <cmath>

#include "content/kit/Materials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/templates/bus/ItemArt.h"
#include "engine/ui/Painter.h"

namespace kerbside {
namespace {

constexpr float width = 192, height = 128;
/// A strip along the left edge of each picture colours the pole.
constexpr float poleStrip = 8;
// The middle of the cloth rather than of the whole picture: x is (192 + 8) / 2 = 100, so that
// emblems look centred beside the pole.
const Vec2 middle{(width + poleStrip) / 2, height / 2};

void Emblem(Painter& painter, Color field, Color edge, Icon icon, Color color) {
    painter.Fill(edge);
    painter.Box({{0, 14}, {width, height - 14}}, field);
    painter.Symbol(icon, middle, 78, color);
}

void Chequered(Painter& painter) {
    constexpr float square = 32;
    painter.Fill(palette::white);
    // Counting seven cells to a row, though only six fit in 192, makes steps of two change parity
    // on each row: cells 0, 2, 4, 6 fall in columns 0, 2, 4, 6, but cells 8, 10, 12 in columns 1,
    // 3, 5. Column 6 lies beyond the right edge.
    for (int cell = 0; cell < 28; cell += 2) {
        const Vec2 corner = Vec2(cell % 7, cell / 7) * square;
        painter.Box({corner, corner + square}, palette::charcoal);
    }
}

void Rainbow(Painter& painter) {
    float top = 0;
    for (const Color band :
         {palette::red, palette::orange, palette::yellow, palette::green, palette::blue, palette::purple}) {
        // Each band reaches down to the bottom and the next paints over it, so rounding of height
        // / 6 leaves no gaps.
        painter.Box({{0, top}, {width, height}}, band);
        top += height / 6;
    }
}

void Sunrise(Painter& painter) {
    painter.Fill(Brush::Linear({0, 0}, palette::pink, {0, 90}, palette::orange));
    painter.Circle({middle.x, 84}, 46, palette::yellow);
    // The sea comes last, to hide the part of the sun below 88.
    painter.Box({{0, 88}, {width, height}}, palette::blue);
}

void Pirate(Painter& painter) {
    const Color field = palette::charcoal.Shaded(0.6f);
    painter.Fill(field);
    for (const float side : {-1.0f, 1.0f}) {
        painter.Line(middle + Vec2(-48 * side, 8), middle + Vec2(48 * side, 46), 11, palette::white);
    }
    painter.Circle(middle - Vec2(0, 20), 31, palette::white);
    painter.Box({middle + Vec2(-17, 0), middle + Vec2(17, 18)}, palette::white, 4);
    // The eyes have the field's colour and so look like holes in the skull.
    for (const float side : {-1.0f, 1.0f}) painter.Circle(middle + Vec2(13 * side, -18), 9, field);
}

// The position here is the index that FlagMaterial takes. The size must match the entries, for a
// missing one would be a null pointer.
constexpr std::array<void (*)(Painter&), 8> flags{
    Chequered,
    Rainbow,
    Sunrise,
    Pirate,
    [](Painter& painter) { Emblem(painter, palette::blue, palette::teal, Icon::Star, palette::white); },
    [](Painter& painter) { Emblem(painter, palette::white, palette::pink, Icon::Heart, palette::red); },
    [](Painter& painter) { Emblem(painter, palette::green, palette::cream, Icon::Tree, palette::white); },
    [](Painter& painter) { Emblem(painter, palette::purple, palette::yellow, Icon::Bolt, palette::yellow); },
};

MeshPtr ModelFlag() {
    constexpr float poleHeight = 1.0f, length = 0.93f, drop = 0.62f;
    constexpr std::uint32_t folds = 8;

    const MeshPtr pole = MeshBuilder().Beam(Vec3(0), axis::up * (poleHeight + 0.05f), 0.035f, Color::white).Build();
    std::vector<Vertex> vertices = pole->Vertices();
    std::vector<std::uint32_t> indices = pole->Indices();
    // The whole pole samples the middle of the strip, at u = 4 / 192, and so takes one flat
    // colour.
    for (Vertex& vertex : vertices) vertex.uv = {poleStrip / 2 / width, 0.5f};

    for (std::uint32_t fold = 0; fold <= folds; ++fold) {
        const float along = static_cast<float>(fold) / folds;
        const float ripple = along * 8;
        // The ripple and the droop both grow from nothing at `along` = 0, which keeps the cloth
        // attached to the pole.
        const Vec3 top{0.06f * along * std::sin(ripple), poleHeight - 0.05f * along * along, -length * along};
        const Vec3 normal = glm::normalize(Vec3(-1, 0, 0.5f * std::cos(ripple)));
        const float u = Lerp(poleStrip / width, 1, along);
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back(MeshBuilder::MakeVertex(top, normal, Color::white, {u, 0}));
        vertices.push_back(MeshBuilder::MakeVertex(top - axis::up * drop, normal, Color::white, {u, 1}));
        // Joins this pair of vertices to the previous one, so the first pair adds no triangles.
        if (fold > 0) indices.insert(indices.end(), {first - 2, first, first + 1, first - 2, first + 1, first - 1});
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

const MaterialPtr& FlagMaterial(int index) {
    static std::array<MaterialPtr, flags.size()> made;
    // at() throws for an index outside the table, which covers the unchecked accesses below.
    if (!made.at(index)) {
        made[index] = materials::Copy(materials::TwoSided(), Painter::Paint(width, height, [index](Painter& painter) {
                                          flags[index](painter);
                                          // Painted after the design, since the designs cover the
                                          // strip too.
                                          painter.Box({{0, 0}, {poleStrip, height}}, palette::steel);
                                      }));
    }
    return made[index];
}

const MeshPtr& FlagMesh() {
    static const MeshPtr mesh = ModelFlag();
    return mesh;
}

}  // namespace kerbside
