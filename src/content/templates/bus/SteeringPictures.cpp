/*
 * Paints the pictures of the steering wheels, one for each design in a table. They are made
 * together on the first call and kept. Later calls get a copy of the list that shares the same
 * textures.
 */
#include <cmath>

#include "content/kit/Palette.h"
#include "content/templates/bus/Bus.h"
#include "engine/ui/Painter.h"

namespace kerbside {
namespace {

// The radii and widths in PaintWheel are in pixels of this square, so they have to change along
// with it.
constexpr float size = 384;

struct SteeringDesign {
    Color rim, grip, spoke, hub;
    Icon badge;
    /// The spokes' angles, clockwise from the top.
    std::vector<float> spokes;
    float spokeWidth = 40;
    /// Stretches of the rim in the grip's colour.
    int grips = 2;
    /// The spokes stick out through the rim as handles.
    bool hasHandles = false;
};

// A picture is looked up by its place in this list, so the order matters. Entries that stop early
// take the defaults: the first has spokes 40 wide, two grips and no handles.
std::vector<SteeringDesign> Designs() {
    using namespace palette;
    const Color dark = charcoal, silver = steel.Shaded(1.15f), gold = Color::Hex(0xf2b632);
    return {
        {dark.Shaded(1.3f), slate.Shaded(1.2f), steel, dark, Icon::Bus, {90, 180, 270}},
        {dark, red, silver, red, Icon::Bolt, {90, 180, 270}, 32},
        {wood, bark, silver, bark, Icon::Star, {60, 180, 300}, 20, 3},
        {blue, yellow, dark, yellow, Icon::FinishFlag, {80, 150, 210, 280}, 26},
        {white, water, water, blue, Icon::Snowflake, {90, 270}, 58, 4},
        {pink, white, white, pink, Icon::Heart, {90, 180, 270}, 34, 8},
        {bark, gold, wood, bark, Icon::Compass, {0, 45, 90, 135, 180, 225, 270, 315}, 17, 0, true},
        {gold, dark, gold, dark, Icon::Diamond, {36, 108, 180, 252, 324}, 22, 5},
    };
}

void PaintWheel(Painter& painter, const SteeringDesign& design) {
    const Vec2 middle(size / 2);
    const Color outline = palette::charcoal.Shaded(0.45f);
    // With handles the rim is smaller: it ends at 132 + 15 = 147, and the spokes reach 30 beyond
    // it, to 177.
    const float radius = design.hasHandles ? 132 : 162;
    const float thickness = design.hasHandles ? 30 : 42;

    // The outlines of all the spokes go down first, so that none of them crosses a neighbouring
    // spoke.
    for (const float edge : {7.0f, 0.0f}) {
        for (const float angle : design.spokes) {
            const Vec2 outwards{std::sin(Radians(angle)), -std::cos(Radians(angle))};
            painter.Line(middle, middle + outwards * (design.hasHandles ? 177 : radius - design.spokeWidth / 4),
                         design.spokeWidth + edge, edge > 0 ? outline : design.spoke);
        }
    }
    // Painted over the spokes, whose plain ends stop within the rim: at 162 - 10 = 152 for a width
    // of 40, where the rim runs from 141 to 183.
    painter.Ring(middle, radius, thickness + 8, outline);
    painter.Ring(middle, radius, thickness, design.rim);
    for (int grip = 0; grip < design.grips; ++grip) {
        const float pitch = 360.0f / design.grips;
        const float angle = pitch * (grip + 0.5f);
        // Two grips have a pitch of 180 and a reach of 37, so they cover 53 to 127 and 233 to 307
        // degrees. With no grips the loop, and its division, is skipped.
        const float reach = pitch / 4 - 8;
        painter.Arc(middle, radius, thickness, angle - reach, angle + reach, design.grip);
    }
    // A mark at the top shows how far the wheel is turned.
    painter.Line(middle - Vec2(0, radius - thickness / 2 + 6), middle - Vec2(0, radius + thickness / 2 - 6), 12,
                 design.grips == 2 ? palette::yellow : design.hub);

    painter.Circle(middle, 66, outline);
    painter.Circle(middle, 62, design.spoke);
    painter.Circle(middle, 54, Brush::Linear(middle - 54.0f, design.hub.Shaded(1.25f), middle + 54.0f, design.hub));
    painter.Symbol(design.badge, middle, 56, palette::white);
    // Set last, since the shapes before the highlight need sharp edges.
    painter.softness = 9;
    painter.Ring(middle, radius + thickness * 0.15f, thickness * 0.25f, Color::white.WithAlpha(0.22f));
}

}  // namespace

std::vector<TexturePtr> SteeringPictures() {
    static const std::vector<TexturePtr> pictures = [] {
        std::vector<TexturePtr> made;
        for (const SteeringDesign& design : Designs()) {
            made.push_back(Painter::Paint(size, size, [design](Painter& painter) { PaintWheel(painter, design); }));
        }
        return made;
    }();
    return pictures;
}

}  // namespace kerbside
