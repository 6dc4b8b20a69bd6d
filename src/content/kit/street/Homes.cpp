/*
 * Draws homes, shops, flats and towers into a Sketch, each centred on its plot with the front
 * towards +z. A function picks sizes and colours from sketch.random, lays down blocks and a roof,
 * and hands OnWalls a callback that decorates one wall at a time in that wall's own coordinates.
 * Wall 0 is the front, so the doors hang on that test. The draws share one generator, so adding,
 * dropping or moving one changes the picks that follow it.
 */
#include "content/kit/Palette.h"
#include "content/kit/street/Buildings.h"
#include "content/kit/street/Facades.h"
#include "content/kit/street/Greenery.h"
#include "content/kit/street/ParkedVehicles.h"

namespace kerbside::models {
namespace {

using namespace facades;

/// Walls, windows and a roof of one of three kinds.
void Dwelling(Sketch& sketch, Vec2 size, int storeys, bool detailed) {
    Random& random = sketch.random;
    const Color wall = random.Pick(palette::walls);
    const Color roof = random.Pick(palette::roofs);
    const Vec3 top{0, storeys * storey + 0.2f, 0};
    sketch.mesh.Block(Vec3(0), {size.x, top.y, size.y}, wall);
    OnWalls(sketch, Vec3(0), size, [&](float width, int side) {
        // An undetailed dwelling gets plain window rows on all its walls and no door. In a
        // detailed one, wall 2 stays plain too.
        if (side != 0 || !detailed) return WindowRows(sketch, width, 0, storeys, detailed && side != 2);
        Door(sketch, 0, random.Pick(palette::accents).Shaded(0.85f));
        for (const float x : {-width / 3, width / 3}) FramedWindow(sketch, {x, 1.7f}, {1.6f, 1.3f});
        WindowRows(sketch, width, 1, storeys, true);
    });

    const float height = random.Float(2.2f, 3.2f);
    switch (random.Int(0, 3)) {
        case 0: HipRoof(sketch, top, size, height, roof); break;
        case 1: GableRoof(sketch, top, size, height, wall, roof); break;
        // The gable is turned a quarter, so width and depth swap to cover the same walls: a 10 x 7
        // m body takes a 7 x 10 m roof. Put already moves to the top of the walls, hence the zero
        // base.
        default: sketch.Put(top, 90, [&](Sketch& s) { GableRoof(s, Vec3(0), {size.y, size.x}, height, wall, roof); });
    }
    if (detailed) sketch.mesh.Block(top + Vec3(size.x / 4, 0, -1), {0.8f, height + 0.5f, 0.8f}, palette::walls[2]);
}

void StripedAwning(Sketch& sketch, float width, Color color) {
    // The count is odd, so both outer stripes take the shop's colour. A 7.4 m awning gives 2 * 3 +
    // 1 = 7 stripes, and one narrower than 2.2 m gives a single stripe.
    const int stripes = 2 * static_cast<int>(width / 2.2f) + 1;
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const float left = width * (0.5f - static_cast<float>(stripe) / stripes), right = left - width / stripes;
        const Color cloth = stripe % 2 == 0 ? color : palette::white;
        sketch.mesh.Quad({left, 3.1f, 0}, {right, 3.1f, 0}, {right, 2.55f, 1.3f}, {left, 2.55f, 1.3f}, cloth);
        sketch.mesh.Quad({left, 2.55f, 1.3f}, {right, 2.55f, 1.3f}, {right, 2.3f, 1.3f}, {left, 2.3f, 1.3f}, cloth);
    }
}

void ShopFront(Sketch& sketch, float width) {
    Random& random = sketch.random;
    const Color color = random.Pick(palette::accents);
    const Surface display = Surface(palette::glass.Shaded(1.15f)).Glossy(0.6f).Glowing();
    Patch(sketch, {0, 2}, {width, 4}, color.Shaded(0.62f));
    // On an 8 m front this pane spans -1.4 to 3.4 and the tall one below -3.4 to -2.2, with 0.6 m
    // margins and a 0.8 m pier between. The front must be wider than 3.2 m for the pane to have
    // any width.
    Patch(sketch, {1, 1.55f}, {width - 3.2f, 1.9f}, display, 2);
    Patch(sketch, {1.2f - width / 2, 1.25f}, {1.2f, 2.3f}, display, 2);
    Patch(sketch, {0, 3.55f}, {width * 0.55f, 0.6f}, Surface(palette::cream).Glowing(), 2);
    // Blocks that read as lettering from the road.
    for (float x = -width * 0.2f; x < width * 0.22f; x += width * 0.1f) {
        // Five blocks, a tenth of the width apart. The bound of 0.22 rather than 0.2 keeps the
        // fifth when the summed x rounds up, and a block of at most 0.08 leaves a gap before the
        // next.
        Patch(sketch, {x, 3.55f}, {width * random.Float(0.05f, 0.08f), 0.3f}, color, 3);
    }
    StripedAwning(sketch, width - 0.6f, color);
}

}  // namespace

void House(Sketch& sketch, Vec2 size) {
    Random& random = sketch.random;
    const float side = random.Chance(0.5f) ? 1 : -1;
    const Vec2 body{size.x - random.Float(5, 6), random.Float(7, 8)};
    // At least 1 m stays free behind the body. The range needs a plot at least 5.5 m deeper than
    // the body, so 13.5 m covers the deepest one.
    const float garden = random.Float(4.5f, size.y - body.y - 1);
    // Puts the front wall at size.y / 2 - garden. With a 16 m plot, a 5 m garden and a 7 m body,
    // the middle is at -0.5, the wall at 3, and the path below fills 3 to 8.
    const Vec3 middle{-side * 1.6f, 0, size.y / 2 - garden - body.y / 2};
    sketch.Put(middle, 0, [&](Sketch& s) { Dwelling(s, body, random.Chance(0.65f) ? 2 : 1, true); });
    sketch.mesh.Panel({middle.x, 0, (size.y - garden) / 2}, {1.3f, garden}, axis::up, sketch.Top(palette::cream));

    // The body has moved 1.6 m away from this side. Even the widest, size.x - 5, ends 4.1 m from
    // the plot's edge, and the 3 m drive begins 3.7 m from it, so the two never touch.
    const Vec3 beside{side * (size.x / 2 - 2.2f), 0, size.y / 2 - 4};
    if (random.Chance(0.35f)) {
        sketch.mesh.Panel(beside, {3, 8}, axis::up, sketch.Top(palette::pavement));
        sketch.Put(beside, 0, Car);
    } else {
        sketch.Put(beside + Vec3(0, 0, 1), 0, random.Chance(0.3f) ? BrightTree : Tree);
    }
    sketch.Put({middle.x - side * 2.8f, 0, size.y / 2 - garden + 1.4f}, 0, random.Chance(0.5f) ? Bush : FlowerBed);
}

void Cottage(Sketch& sketch, Vec2 size) {
    Dwelling(sketch, {size.x - 2, size.y - 3}, sketch.random.Int(1, 3), false);
}

void TownHouse(Sketch& sketch, Vec2 size) {
    Random& random = sketch.random;
    const Color wall = random.Pick(palette::walls);
    const int storeys = random.Int(2, 5);
    const float height = storeys * storey + random.Float(0.2f, 0.9f);
    const float gable = size.x * random.Float(0.45f, 0.6f);
    sketch.mesh.Block(Vec3(0), {size.x, height, size.y}, wall);
    GableRoof(sketch, {0, height, 0}, size, gable, wall, random.Pick(palette::roofs));
    OnWalls(sketch, Vec3(0), size, [&](float width, int side) {
        WindowRows(sketch, width, 1, storeys, side == 0);
        if (side != 0) return;
        FramedWindow(sketch, {0, height + gable / 3}, {0.9f, 1.1f});
        if (random.Chance(0.3f)) return ShopFront(sketch, width);
        Patch(sketch, {0, storey}, {width, 0.25f}, palette::white);
        Door(sketch, -width / 4, random.Pick(palette::accents).Shaded(0.7f));
        FramedWindow(sketch, {width / 5, 1.6f}, {2.2f, 1.4f});
    });
}

void Shop(Sketch& sketch, Vec2 size) {
    Random& random = sketch.random;
    constexpr float extraHeight = 1.1f;
    const int storeys = random.Int(2, 4);
    const Vec3 top{0, storeys * storey + extraHeight + 0.2f, 0};
    sketch.mesh.Block(Vec3(0), {size.x, top.y, size.y}, random.Pick(palette::walls));
    // The raised base lifts the upper rows along with the taller ground floor. The shop front must
    // start at the pavement, so it is put against the front wall separately.
    OnWalls(sketch, {0, extraHeight, 0}, size,
            [&](float width, int side) { WindowRows(sketch, width, 1, storeys, side == 0); });
    sketch.Put({0, 0, size.y / 2}, 0, [&](Sketch& front) { ShopFront(front, size.x); });
    if (random.Chance(0.35f)) return HipRoof(sketch, top, size, 2.4f, random.Pick(palette::roofs));
    FlatRoof(sketch, top, size, palette::white);
}

void Flats(Sketch& sketch, Vec2 size) {
    Random& random = sketch.random;
    const Vec2 body = size - Vec2(1.5f, 2.5f);
    const int storeys = random.Int(4, 7);
    const Color wall = random.Pick(palette::walls);
    const Color balcony = Lerp(random.Pick(palette::accents), palette::white, 0.35f);
    Paving(sketch, size, palette::pavement);
    sketch.mesh.Block(Vec3(0), {body.x, storey, body.y}, wall.Shaded(0.78f));
    sketch.mesh.Block({0, storey, 0}, {body.x, (storeys - 1) * storey, body.y}, wall);
    FlatRoof(sketch, {0, storeys * storey, 0}, body, palette::white);
    OnWalls(sketch, Vec3(0), body, [&](float width, int side) {
        WindowRows(sketch, width, 1, storeys, false);
        if (side != 0) return;
        Door(sketch, 0, palette::slate);
        for (const float x : {-width / 3, width / 3}) FramedWindow(sketch, {x, 1.6f}, {2.6f, 1.4f});
        for (int level = 1; level < storeys; ++level) {
            // Spans 0.1 to 1 m above its level's floor, since Box is placed by its centre. It
            // stands out 1 m, within the 1.25 m that body leaves free at the front.
            sketch.mesh.Box({0, level * storey + 0.55f, 0.5f}, {width * 0.5f, 0.9f, 1}, balcony);
        }
    });
}

void Tower(Sketch& sketch, Vec2 size) {
    Random& random = sketch.random;
    constexpr float lobby = 4.5f, floorHeight = 3.6f;
    constexpr std::array claddings{palette::white, palette::cream, palette::steel, palette::walls[4],
                                   palette::walls[1]};
    const Color cladding = random.Pick(claddings);
    const Vec2 shaft = size - random.Float(2.5f, 4.5f);
    const int floors = random.Int(5, 12);
    const float height = lobby + floors * floorHeight;
    const float glazing = random.Float(1.8f, 2.9f);

    sketch.mesh.Block(Vec3(0), {size.x, lobby, size.y}, cladding.Shaded(0.8f));
    OnWalls(sketch, Vec3(0), size, [&](float width, int side) {
        Patch(sketch, {0, 1.9f}, {width - 2, 2.9f}, Surface(palette::glass).Glossy(0.6f).Glowing(0.8f));
        for (const float x : {-0.25f, 0.0f, 0.25f}) Patch(sketch, {x * width, 1.9f}, {0.35f, 2.9f}, cladding, 2);
        if (side == 0) sketch.mesh.Box({0, 3.7f, 0.4f}, {width * 0.6f, 0.5f, 0.8f}, random.Pick(palette::accents));
    });
    sketch.mesh.Block({0, lobby, 0}, {shaft.x, height - lobby, shaft.y}, cladding);
    OnWalls(sketch, {0, lobby, 0}, shaft, [&](float width, int) {
        for (int floor = 0; floor < floors; ++floor) {
            for (const float x : {-0.235f, 0.235f}) {
                // Heights count from the top of the lobby. Each pane covers 0.02 to 0.45 of the
                // width from the middle, so cladding shows between the pair and at the corners.
                // Glazing of at most 2.9 m leaves 0.7 m or more between floors.
                Patch(sketch, {x * width, (floor + 0.5f) * floorHeight}, {width * 0.43f, glazing}, Pane(random));
            }
        }
    });
    FlatRoof(sketch, {0, height, 0}, shaft, cladding.Shaded(0.85f));
}

// The three blocks stand in a triangle, a quarter of the plot from its middle. Each reaches at
// most 0.2 of the plot further, so they stay inside it and keep at least a tenth of it between
// them.
void Skyline(Sketch& sketch, Vec2 size) {
    Random& random = sketch.random;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(0, 1)}) {
        const Vec2 body = size * random.Float(0.28f, 0.4f);
        const Vec3 base{corner.x * size.x / 4, 0, corner.y * size.y / 4};
        const float height = random.Float(25, 70);
        const Color color = Lerp(random.Pick(palette::walls), palette::glass, 0.5f);
        sketch.mesh.Block(base, {body.x, height, body.y}, color);
        OnWalls(sketch, base, body, [&](float width, int) {
            // A 40 m block gets bands at 35, 25 and 15 m, and a 25 m block just one at 20.
            for (float y = height - 5; y > 12; y -= 10) Patch(sketch, {0, y}, {width * 0.8f, 3}, Pane(random), 6);
        });
    }
}

}  // namespace kerbside::models
