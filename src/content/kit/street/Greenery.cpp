/*
 * Models plants, small ornaments and whole plots of greenery or open ground. Plants are built from
 * open tapers and from lumps, with sizes and colours taken from the sketch's random numbers, so a
 * change in the number of draws alters what comes later. Plots either spread plants over a loose
 * grid or put them at set distances from their edges and middle. Nothing here adds a solid box
 * itself; the benches bring their own. Surfaces that overlap are kept a few centimetres apart in
 * height.
 */
#include "content/kit/street/Greenery.h"

#include <algorithm>
#include <cmath>

#include "content/kit/Palette.h"
#include "content/kit/street/Furniture.h"
#include "content/kit/street/ParkedVehicles.h"

namespace kerbside::models {
namespace {

// Goes most of the way from the plain colour to the one that `Top` gives. Where `Top` changes
// nothing, neither does this.
Color Frosted(const Sketch& sketch, Color leaves) {
    return Lerp(leaves, sketch.Top(leaves), 0.8f);
}

// Picks anew at each call. A crown that should have one colour must call it once and keep the
// result; a palm calls it for each frond, so that they differ.
Color Leaves(Sketch& sketch) {
    return Frosted(sketch, sketch.random.Pick(palette::leaves));
}

/// The sides of a spire or a post, without the ends that nobody sees.
void Taper(Sketch& sketch, Vec3 base, float height, float lowRadius, float highRadius, Color color, int sides) {
    // Side 0 points to +Z and the count goes on towards +X, so with 4 sides, side 1 is at +X. Side
    // `sides` comes back round to side 0, which closes the ring.
    const auto corner = [&](int side, float radius, float y) {
        const float angle = 2 * pi * side / sides;
        return base + Vec3(std::sin(angle) * radius, y, std::cos(angle) * radius);
    };
    for (int side = 0; side < sides; ++side) {
        const Vec3 top = corner(side, highRadius, height);
        const Vec3 left = corner(side + 1, lowRadius, 0), right = corner(side, lowRadius, 0);
        // With no radius at the top, its two corners are one point, and a quad would have an edge
        // of no length.
        if (highRadius == 0) {
            sketch.mesh.Triangle(top, right, left, color);
        } else {
            sketch.mesh.Quad(corner(side + 1, highRadius, height), top, right, left, color);
        }
    }
}

void Trunk(Sketch& sketch, float height) {
    Taper(sketch, Vec3(0), height, 0.3f, 0.18f, palette::bark, 4);
}

void BroadTree(Sketch& sketch, Color leaves) {
    const float size = sketch.random.Float(1.6f, 2.2f);
    Trunk(sketch, 3.2f);
    // The foot of the crown stays near 2.3, below the top of the trunk, whatever the size. With a
    // size of 2 it reaches from 2.3 to 6.5.
    sketch.mesh.Lump({0, 2.4f + size, 0}, {size, size * 1.05f, size}, leaves, sketch.Seed());
    // A smaller clump to one side, turned about the trunk by a random angle so that trees don't
    // all lean the same way.
    const Vec3 bough = Euler(0, sketch.random.Float(0, 360), 0) * Vec3(size * 0.6f, 3.3f, 0);
    sketch.mesh.Lump(bough, Vec3(size * 0.62f), leaves.Shaded(1.1f), sketch.Seed());
}

// Puts one model in each cell of a grid that is stretched to fill the plot: 17 by 17 at a spacing
// of 8 gives 2 by 2 cells of 8.5. A plot smaller than the spacing still gets one.
void Scatter(Sketch& sketch, Vec2 size, float spacing, const Model& model) {
    const int columns = std::max(1, static_cast<int>(size.x / spacing));
    const int rows = std::max(1, static_cast<int>(size.y / spacing));
    Random& random = sketch.random;
    for (int cell = 0; cell < columns * rows; ++cell) {
        const int column = cell % columns, row = cell / columns;
        // Staying in the middle half of its cell keeps a model at least half a cell from its
        // neighbour in the next column, and a quarter of a cell from the edge of the plot.
        const float x = (column + random.Float(0.25f, 0.75f)) / columns - 0.5f;
        const float z = (row + random.Float(0.25f, 0.75f)) / rows - 0.5f;
        sketch.Put({x * size.x, 0, z * size.y}, random.Float(0, 360), model);
    }
}

void Fountain(Sketch& sketch) {
    const Surface water = Surface(Lerp(palette::water, sketch.Top(palette::water), 0.6f)).Glossy();
    sketch.mesh.Cylinder(Vec3(0), {0, 0.55f, 0}, 2.6f, palette::kerb, 9);
    // Just above the rim of the basin at 0.55, since the cylinder's top would hide the water
    // otherwise.
    sketch.mesh.Disc({0, 0.58f, 0}, 2.15f, axis::up, water, 9);
    sketch.mesh.Cone({0, 0.5f, 0}, {0, 1.7f, 0}, 0.25f, 1.1f, palette::kerb, 6);
    Taper(sketch, {0, 1.7f, 0}, 1.5f, 0.5f, 0, Lerp(palette::water, palette::white, 0.6f), 5);
}

void Parasol(Sketch& sketch) {
    Taper(sketch, Vec3(0), 2.3f, 0.06f, 0.06f, palette::white, 3);
    Taper(sketch, {0, 2.1f, 0}, 0.6f, 1.5f, 0, sketch.random.Pick(palette::accents), 7);
    sketch.mesh.Block({1, 0, 0}, {0.7f, 0.35f, 1.9f}, palette::white);
}

}  // namespace

void Tree(Sketch& sketch) {
    BroadTree(sketch, Leaves(sketch));
}

void BrightTree(Sketch& sketch) {
    constexpr std::array crowns{palette::pink, palette::orange, palette::yellow};
    BroadTree(sketch, Frosted(sketch, Lerp(sketch.random.Pick(crowns), palette::cream, 0.25f)));
}

void Pine(Sketch& sketch) {
    const float size = sketch.random.Float(0.85f, 1.45f);
    const Color needles = palette::leaves[2].Shaded(sketch.random.Float(0.8f, 1.1f));
    Trunk(sketch, 1.6f);
    // Tiers are 3 high but only 1.6 apart, so each hides the open foot of the one above. The tip
    // is at 7.3 times the size, which is 6.2 to 10.6. The trunk doesn't scale: its 1.6 just
    // reaches the lowest tier of the largest pine, at 1.595.
    for (int tier = 0; tier < 3; ++tier) {
        const Color color = Lerp(needles.Shaded(1 + 0.08f * tier), sketch.Top(needles), 0.15f + 0.4f * tier);
        Taper(sketch, {0, (1.1f + 1.6f * tier) * size, 0}, 3 * size, (2.2f - 0.5f * tier) * size, 0, color, 6);
    }
}

void WoodlandTree(Sketch& sketch) {
    const float size = sketch.random.Float(2.4f, 3.5f);
    Trunk(sketch, 3);
    sketch.mesh.Lump({0, 1.8f + size, 0}, {size, size * 1.15f, size}, Leaves(sketch), sketch.Seed());
}

void Poplar(Sketch& sketch) {
    const float half = sketch.random.Float(2.8f, 3.8f);
    Trunk(sketch, 2.2f);
    // Raising the middle by `half` keeps the foot of the crown at 1.3, below the top of the trunk,
    // while the tip varies from 6.9 to 8.9.
    sketch.mesh.Lump({0, half + 1.3f, 0}, {1.3f, half, 1.3f}, Leaves(sketch), sketch.Seed());
}

void Palm(Sketch& sketch) {
    // The sideways offset makes the trunk lean, and the fronds start from the same point.
    const Vec3 crown{sketch.random.Float(-0.7f, 0.7f), sketch.random.Float(5, 6.8f), sketch.random.Float(-0.5f, 0.5f)};
    MeshBuilder& mesh = sketch.mesh;
    mesh.Cone(Vec3(0), crown, 0.28f, 0.15f, palette::wood, 4);
    constexpr int fronds = 7;
    for (int frond = 0; frond < fronds; ++frond) {
        const Color leaves = Leaves(sketch);
        mesh.At({crown, Euler(0, 360.0f * frond / fronds, 0)}, [&] {
            const Vec3 left{-0.55f, 0.55f, 1.4f}, right{0.55f, 0.55f, 1.4f}, tip{0, -0.6f, 3};
            mesh.Triangle(Vec3(0), left, right, leaves).Triangle(left, tip, right, leaves);
            // The same two triangles with their corners in reverse order, so that the frond can
            // also be seen from below.
            mesh.Triangle(Vec3(0), right, left, leaves).Triangle(left, right, tip, leaves);
        });
    }
}

void Bush(Sketch& sketch) {
    const float size = sketch.random.Float(0.8f, 1.3f);
    // Set low, so that the lump is partly sunk: a size of 1 reaches 0.35 into the ground and 1.25
    // above it.
    sketch.mesh.Lump({0, size * 0.45f, 0}, {size, size * 0.8f, size}, Leaves(sketch), sketch.Seed());
}

void FlowerBed(Sketch& sketch) {
    constexpr std::array blooms{palette::pink, palette::yellow, palette::red, palette::purple};
    sketch.mesh.Block(Vec3(0), {2.6f, 0.3f, 1.3f}, Leaves(sketch));
    const Color bloom = Frosted(sketch, sketch.random.Pick(blooms));
    for (const float x : {-0.8f, 0.0f, 0.8f}) Taper(sketch, {x, 0.3f, 0}, 0.35f, 0.45f, 0, bloom, 4);
}

void Boulder(Sketch& sketch) {
    const float size = sketch.random.Float(0.8f, 1.8f);
    sketch.mesh.Lump({0, size * 0.3f, 0}, {size, size * 0.7f, size * 0.85f}, palette::rock, sketch.Seed());
}

void Park(Sketch& sketch, Vec2 size) {
    const Color gravel = sketch.Top(palette::cream).Shaded(0.96f);
    sketch.mesh.Panel(Vec3(0), size, axis::up, sketch.Top(palette::grass.Shaded(1.06f)));
    // The two paths and the round place overlap at one height, which goes unnoticed only while
    // they share one colour.
    sketch.mesh.Panel({0, 0.03f, 0}, {2.4f, size.y}, axis::up, gravel);
    sketch.mesh.Panel({0, 0.03f, 0}, {size.x, 2.4f}, axis::up, gravel);
    sketch.mesh.Disc({0, 0.03f, 0}, 4.8f, axis::up, gravel);
    Fountain(sketch);
    // Trees and flower beds keep their distance from the edges and move with the size, while the
    // benches stay 6.5 from the middle. A narrower park must still have room for them.
    for (const float side : {-1.0f, 1.0f}) {
        sketch.Put({side * (size.x / 2 - 3), 0, 3 - size.y / 2}, 0, WoodlandTree);
        sketch.Put({side * (size.x / 2 - 3), 0, size.y / 2 - 3.5f}, 0, BrightTree);
        sketch.Put({side * 6.5f, 0, -1.8f}, 0, Bench);
        sketch.Put({side * 3.4f, 0, size.y / 2 - 2.5f}, 0, FlowerBed);
    }
}

void Grove(Sketch& sketch, Vec2 size) {
    Scatter(sketch, size, 8, [](Sketch& spot) { spot.random.Chance(0.2f) ? Pine(spot) : WoodlandTree(spot); });
}

void PineWood(Sketch& sketch, Vec2 size) {
    Scatter(sketch, size, 6, [](Sketch& spot) { spot.random.Chance(0.1f) ? Boulder(spot) : Pine(spot); });
}

void PalmGrove(Sketch& sketch, Vec2 size) {
    Scatter(sketch, size, 7, [](Sketch& spot) { spot.random.Chance(0.35f) ? Parasol(spot) : Palm(spot); });
}

void Field(Sketch& sketch, Vec2 size) {
    // The first colour is listed twice, which doubles its odds.
    constexpr std::array crops{Color::Hex(0xeccb5a), Color::Hex(0xeccb5a), Color::Hex(0xa88fd8), palette::leaves[0]};
    const Color crop = Frosted(sketch, sketch.random.Pick(crops));
    const float end = size.y / 2 - 1.5f;
    sketch.mesh.Panel(Vec3(0), size - 1.5f, axis::up, sketch.Top(Lerp(palette::dirt, crop, 0.35f)));
    // Rows are 2 wide and 2.6 apart, so 0.6 of soil shows between them. A field 24 wide gets 8,
    // from -9.8 to 8.4. The limits keep the rows inside the panel of soil.
    for (float x = 2.2f - size.x / 2; x < size.x / 2 - 2; x += 2.6f) {
        sketch.mesh.Prism({{x - 1, 0}, {x, 0.7f}, {x + 1, 0}}, -end, end, crop);
    }
}

void Lido(Sketch& sketch, Vec2 size) {
    sketch.mesh.Block(Vec3(0), {size.x - 1, 0.15f, size.y - 1}, palette::white);
    // Shifted by 1.5 to leave a wider strip of deck at the back for the parasols. At a depth of 15
    // the pool runs from z = -2.5 to 5.5, and the parasols stand at -4.9.
    sketch.mesh.Panel({0, 0.18f, 1.5f}, {size.x - 4, size.y - 7}, axis::up, Surface(palette::water).Glossy());
    for (const float x : {-4.5f, 0.0f, 4.5f}) sketch.Put({x, 0.15f, 2.6f - size.y / 2}, 0, Parasol);
}

void Marina(Sketch& sketch, Vec2 size) {
    sketch.mesh.Panel(Vec3(0), size, axis::up, sketch.Top(palette::kerb));
    sketch.mesh.Panel({0, 0.03f, -0.5f}, size - Vec2(1.5f, 3), axis::up, Surface(palette::water).Glossy(0.5f));
    sketch.mesh.Block({0, 0, 2}, {1.8f, 0.4f, size.y - 6}, sketch.Top(palette::wood));
    for (const float side : {-1.0f, 1.0f}) {
        // Berths are counted from the front. A depth of 24 gives four on each side of the jetty,
        // at z = 7, 2.5, -2 and -6.5, and some stay empty.
        for (float z = size.y / 2 - 5; z > 4 - size.y / 2; z -= 4.5f) {
            if (sketch.random.Chance(0.6f)) sketch.Put({side * 4.5f, 0, z}, side * -90, Boat);
        }
    }
}

void Plaza(Sketch& sketch, Vec2 size) {
    // Slabs are stretched to fit a whole number of them: a width of 11 gives 4 columns of 2.75.
    // The plot must be large enough for at least one each way.
    const int columns = RoundToInt(size.x / 2.5f), rows = RoundToInt(size.y / 2.5f);
    const Vec2 slab = size / Vec2(columns, rows);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vec2 middle = slab * Vec2(column + 0.5f, row + 0.5f) - size / 2.0f;
            const Color color = (column + row) % 2 == 0 ? palette::kerb : palette::walls[0].Shaded(0.93f);
            sketch.mesh.Panel({middle.x, 0.11f, middle.y}, slab, axis::up, Lerp(color, sketch.Top(color), 0.7f));
        }
    }
    // A bed and its bench take up 5.2 along X, so the three groups run into each other on a plaza
    // narrower than about 14.5.
    for (const float share : {-0.36f, 0.0f, 0.36f}) {
        sketch.Put({share * size.x - 2, 0.11f, 2 - size.y / 2}, 0, FlowerBed);
        sketch.Put({share * size.x + 1, 0.11f, 2 - size.y / 2}, 0, Bench);
    }
}

void Hill(Sketch& sketch, Vec2 size) {
    const Color turf = Frosted(sketch, Lerp(palette::grass, sketch.random.Pick(palette::leaves), 0.6f));
    const float height = size.x * sketch.random.Float(0.14f, 0.3f);
    // The middle lies below the ground by 0.3 of the height and the radius is 1.3 of it, so the
    // top comes out at exactly `height`, and the ground cuts the sphere near its widest part.
    sketch.mesh.Sphere({0, -height * 0.3f, 0}, {size.x / 2, height * 1.3f, size.y / 2}, turf, 9);
}

void Mountain(Sketch& sketch, Vec2 size) {
    // Only the width counts, and the foot is round whatever the depth. The three parts make up
    // 0.3, 0.42 and 0.28 of the height, and each starts with the radius at which the last one
    // ends; change one and its neighbour must follow, or a ledge or gap appears.
    const float radius = size.x / 2, height = size.x * sketch.random.Float(0.35f, 0.6f);
    Taper(sketch, Vec3(0), height * 0.3f, radius, radius * 0.6f, Frosted(sketch, palette::leaves[2]), 7);
    Taper(sketch, {0, height * 0.3f, 0}, height * 0.42f, radius * 0.6f, radius * 0.23f, palette::rock, 7);
    Taper(sketch, {0, height * 0.72f, 0}, height * 0.28f, radius * 0.23f, 0, palette::snow, 7);
}

}  // namespace kerbside::models
