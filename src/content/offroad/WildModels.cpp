/*
 * Draws the plants, rocks and buildings of the offroad lands from simple shapes, in a local frame
 * whose ground is y = 0. A model adds its parts to the sketch's mesh, takes its variety from the
 * sketch's random numbers and seeds, and, if it should stop the bus, adds a rough solid box.
 * Taper, Trunk and Blades carry most of the plants. Firs and crags also read the scenery's
 * conditions to put on snow.
 */
#include "content/offroad/WildModels.h"

#include <cmath>

#include "content/kit/Palette.h"

namespace kerbside::models {
namespace {

// How far trunks, cacti, stumps, hoodoos and lantern posts reach below y = 0, so that no gap opens
// on the downhill side.
constexpr float rootDepth = 1;
constexpr Color cactusGreen = Color::Hex(0x4f9d5a);

/// An open-ended cone, since nobody sees the ends of a plant's parts.
void Taper(Sketch& sketch, Vec3 base, float height, Vec2 radii, Color color, int sides) {
    // The last side asks for corner `sides`, a full turn of 360 degrees, which meets corner 0 and
    // closes the ring.
    const auto corner = [&](int side, float radius, float y) {
        return base + Euler(0, 360.0f * side / sides, 0) * Vec3(0, y, radius);
    };
    for (int side = 0; side < sides; ++side) {
        const Vec3 top = corner(side, radii.y, height), right = corner(side, radii.x, 0),
                   left = corner(side + 1, radii.x, 0);
        sketch.mesh.Triangle(top, right, left, color);
        // `radii` holds the bottom radius in x and the top one in y. With a top of zero this
        // second triangle would have no area, so a pointed cone of 6 sides costs 6 triangles
        // instead of 12.
        if (radii.y > 0) sketch.mesh.Triangle(corner(side + 1, radii.y, height), top, left, color);
    }
}

void Trunk(Sketch& sketch, float height, float radius, Color color = palette::bark) {
    // The radius applies at the buried end and shrinks to a point at `height`. A trunk of 6 with
    // radius 0.45 is therefore about 0.39 thick from its axis at the ground. Crowns must cover the
    // tip.
    Taper(sketch, -axis::up * rootDepth, height + rootDepth, {radius, 0}, color, 4);
}

/// Leaves that fan out from one point.
void Blades(Sketch& sketch, int count, Vec2 size, float lean, Color color) {
    for (int blade = 0; blade < count; ++blade) {
        // `size` is width and length, and `lean` tilts a blade away from upright, in degrees,
        // before it is turned to its place in the fan.
        const Quat turn = Euler(lean, 360.0f * blade / count, 0);
        const Vec3 side = turn * axis::right * (size.x / 2), foot = turn * Vec3(0, -0.1f, 0.08f);
        const Vec3 tip = turn * axis::up * (size.y * sketch.random.Float(0.7f, 1.2f));
        // Shaded like the ground, and seen from both sides.
        const auto corner = [&](Vec3 place, float shade) {
            return MeshBuilder::MakeVertex(place, axis::up, color.Shaded(shade));
        };
        // The same three corners are listed in both orders, which shows the blade from either side
        // without a double-sided material.
        sketch.mesh.Add({corner(foot - side, 0.8f), corner(tip, 1.1f), corner(foot + side, 0.8f)}, {0, 1, 2, 2, 1, 0});
    }
}

}  // namespace

void Fir(Sketch& sketch) {
    const Color needles = Lerp(Color::Hex(0x26704f), Color::Hex(0x43955a), sketch.random.Float(0, 1));
    Trunk(sketch, 6, 0.45f);
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers overlap: the lowest spans 1.3 to 4.9, the next starts at 3.25, and the last spans
        // 5.2 to 8.2, which hides the trunk's tip at 6.
        const float radius = 2.5f - 0.62f * tier, height = 3.6f - 0.3f * tier;
        const Vec3 base = axis::up * (1.3f + 1.95f * tier);
        const bool isSnowy = sketch.scenery.conditions.snow;
        Taper(sketch, base, height, {radius, 0}, needles.Shaded(1 + 0.1f * tier), 6);
        // At 0.3 of its height a tier has narrowed to 0.7 of its radius, so a cap of 0.76 stands
        // just outside it, and its tip ends 0.05 of the height above the tier's. The lowest tier
        // stays green.
        if (isSnowy && tier > 0)
            Taper(sketch, base + axis::up * (height * 0.3f), height * 0.75f, {radius * 0.76f, 0}, palette::snow, 6);
    }
}

void Oak(Sketch& sketch) {
    Trunk(sketch, 6, 0.55f);
    // The crown reaches from about 2.1 to 7.3, so the trunk's point at 6 ends inside it. Maple and
    // Birch depend on the same overlap.
    sketch.mesh.Lump({0, 4.7f, 0}, {2.9f, 2.6f, 2.9f}, sketch.random.Pick(palette::leaves), sketch.Seed());
}

void Maple(Sketch& sketch) {
    Trunk(sketch, 6, 0.5f);
    sketch.mesh.Lump({0, 4.5f, 0}, {2.5f, 2.4f, 2.5f},
                     Lerp(Color::Hex(0xc8502f), Color::Hex(0xe88a35), sketch.random.Float(0, 1)), sketch.Seed());
}

void Birch(Sketch& sketch) {
    Trunk(sketch, 7, 0.34f, palette::white);
    sketch.mesh.Lump({0, 5.2f, 0}, {1.9f, 2.9f, 1.9f},
                     Lerp(palette::yellow, palette::orange, sketch.random.Float(0, 0.9f)), sketch.Seed());
}

void DeadTree(Sketch& sketch) {
    Trunk(sketch, 6, 0.42f);
    for (int bough = 0; bough < 4; ++bough) {
        // Steps of 140 degrees put the boughs at 0, 140, 280 and 60, so none grows right above
        // another. Higher ones are shorter, from 2.8 down to 1.75.
        sketch.mesh.At({axis::up * (1.6f + 0.7f * bough), Euler(sketch.random.Float(35, 60), 140.0f * bough, 0)}, [&] {
            Taper(sketch, Vec3(0), 2.8f - 0.35f * bough, {0.16f, 0}, palette::bark, 3);
        });
    }
}

void Cactus(Sketch& sketch) {
    // Taper leaves its ends open, so a short cone of the same radius closes the top of each
    // column.
    const auto column = [&](Vec3 base, float height, float radius) {
        Taper(sketch, base, height, Vec2(radius), cactusGreen, 5);
        Taper(sketch, base + axis::up * height, radius * 0.7f, {radius, 0}, cactusGreen.Shaded(1.15f), 5);
    };
    column(-axis::up * rootDepth, sketch.random.Float(5, 6), 0.42f);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 elbow{side * 1.1f, sketch.random.Float(1.4f, 2.6f), 0};
        sketch.mesh.Beam({0, elbow.y, 0}, elbow, 0.42f, cactusGreen);
        // The arm starts 0.22 below the elbow, just over half the thickness of the beam, and so
        // covers the beam's end.
        column(elbow - axis::up * 0.22f, 1.5f, 0.3f);
    }
}

void Hoodoo(Sketch& sketch) {
    Taper(sketch, -axis::up * rootDepth, 3.4f, {2.2f, 1.25f}, Color::Hex(0xc4613c), 5);
    // Starts at 2.4 with radius 1.25, exactly where the lower part ends, so the two join without a
    // step. The cap reaches down to about 5.0 and hides the open top at 5.4.
    Taper(sketch, axis::up * 2.4f, 3, {1.25f, 0.7f}, Color::Hex(0xdc8850), 5);
    sketch.mesh.Lump({0, 5.8f, 0}, {1.5f, 0.8f, 1.4f}, Color::Hex(0xad5238), sketch.Seed());
}

void Shrub(Sketch& sketch) {
    const float size = sketch.random.Float(0.8f, 1.5f);
    sketch.mesh.Lump({0, size * 0.3f, 0}, {size, size * 0.75f, size},
                     sketch.Top(sketch.random.Pick(palette::leaves).Shaded(0.9f)), sketch.Seed());
}

void Stump(Sketch& sketch) {
    Taper(sketch, -axis::up * rootDepth, rootDepth + 0.6f, {0.75f, 0.45f}, palette::bark, 6);
    // Closes the open top of the stump. Radius and number of sides must match those of the taper,
    // or the edges would not meet.
    sketch.mesh.Disc({0, 0.6f, 0}, 0.45f, axis::up, sketch.Top(palette::sand), 6);
}

void BarrelCactus(Sketch& sketch) {
    sketch.mesh.Lump({0, 0.35f, 0}, {0.55f, 0.7f, 0.55f}, cactusGreen, sketch.Seed());
    Taper(sketch, {0, 0.9f, 0}, 0.35f, {0.22f, 0}, palette::pink, 4);
}

void Agave(Sketch& sketch) {
    Blades(sketch, 7, {0.45f, 1.6f}, 42, Color::Hex(0x6fa882));
}

void Tuft(Sketch& sketch) {
    Blades(sketch, 3, {0.3f, 0.8f}, 22, palette::leaves[0]);
}

void DryTuft(Sketch& sketch) {
    Blades(sketch, 3, {0.2f, 0.8f}, 26, Color::Hex(0xb79a5b));
}

void Flowers(Sketch& sketch) {
    constexpr std::array petals{palette::white, palette::yellow, palette::pink, palette::purple};
    // Picked once, so that a patch has one colour while its flowers are scattered.
    const Color color = sketch.random.Pick(petals);
    for (int flower = 0; flower < 4; ++flower) {
        const Vec3 place{sketch.random.Float(-0.8f, 0.8f), 0.3f, sketch.random.Float(-0.8f, 0.8f)};
        sketch.mesh.Disc(place, 0.2f, axis::up, color, 4);
    }
}

void Crag(Sketch& sketch, Vec3 radii, Color color) {
    // Drawn once and used for both lumps, so the snow follows the bumps of the rock, and snowfall
    // does not change how many seeds are taken.
    const std::uint64_t shape = sketch.Seed();
    // The centre lies at a quarter of the height radius: with 2.4, the rock reaches from about
    // -1.8 to 3.0. The snow's top comes to 1.32 radii, just above the rock's 1.25.
    sketch.mesh.Lump(axis::up * (radii.y * 0.25f), radii, color, shape);
    if (sketch.scenery.conditions.snow)
        sketch.mesh.Lump(axis::up * (radii.y * 0.8f), radii * Vec3(0.8f, 0.52f, 0.8f), palette::snow, shape);
}

void Tent(Sketch& sketch) {
    const Color canvas = sketch.random.Pick(palette::accents);
    sketch.mesh.Prism({{-1.8f, 0}, {0, 2.4f}, {1.8f, 0}}, -2, 2, canvas);
    // The dark opening lies 0.03 in front of the canvas, so that the two surfaces do not fight.
    sketch.mesh.Prism({{-0.7f, 0}, {0, 1.8f}, {0.7f, 0}}, 2, 2.03f, Surface(canvas.Shaded(0.35f)).Glowing());
    sketch.Solid(Vec3(0), {3, 2, 4});
}

void Hearth(Sketch& sketch) {
    for (int stone = 0; stone < 7; ++stone) {
        sketch.mesh.Lump(Euler(0, 360.0f * stone / 7, 0) * Vec3(0, 0.1f, 1), Vec3(0.32f), palette::rock, sketch.Seed());
    }
    for (int log = 0; log < 3; ++log) {
        const Quat turn = Euler(0, 120.0f * log, 0);
        sketch.mesh.Beam(turn * Vec3(0, 0, 0.7f), {0, 0.7f, 0}, 0.18f, palette::charcoal);
        // Three logs to sit on, 2.9 from the fire and lying across the line to it. With a radius
        // of 0.32 at a height of 0.25 they sink slightly into the ground.
        sketch.mesh.Cylinder(turn * Vec3(-1.1f, 0.25f, 2.9f), turn * Vec3(1.1f, 0.25f, 2.9f), 0.32f, palette::bark, 6);
    }
}

void Cabin(Sketch& sketch) {
    constexpr int logs = 6;
    constexpr float logHeight = 0.52f, eaves = logs * logHeight;
    for (int log = 0; log < logs; ++log) {
        // Even courses stand out by 0.07 on each side and are lighter, which makes plain blocks
        // read as stacked logs.
        const float out = log % 2 ? 0 : 0.14f;
        sketch.mesh.Block(axis::up * (log * logHeight), {7 + out, logHeight, 8 + out},
                          palette::wood.Shaded(log % 2 ? 0.8f : 0.95f));
    }
    sketch.mesh.Prism({{-3.5f, eaves}, {0, eaves + 2.3f}, {3.5f, eaves}}, -4, 4, palette::wood);
    sketch.mesh.Mirrored([&] {
        sketch.mesh.Prism({{0, eaves + 2.3f}, {0, eaves + 2.65f}, {4.3f, eaves - 0.2f}, {4.3f, eaves - 0.55f}}, -4.6f,
                          4.8f, sketch.Top(palette::roofs[0]));
        // One box runs through the whole cabin. At 8.3 long it sticks out of both gable walls,
        // whose thickest course is 8.14, and so gives a window at each end.
        sketch.mesh.Box({2.1f, 1.8f, 0}, {1.2f, 1.1f, 8.3f}, Surface(palette::glass).Glowing());
        sketch.mesh.Box({3.5f, 1.8f, 0}, {0.3f, 1.1f, 2.4f}, Surface(palette::glass).Glowing());
    });
    sketch.mesh.Block({0, 0, 4}, {1.3f, 2.3f, 0.3f}, palette::teal.Shaded(0.7f));
    sketch.mesh.Block({2, eaves, -1.5f}, {0.9f, 2.8f, 0.9f}, palette::rock);
    sketch.Solid(Vec3(0), {7, 5, 8});
}

void Chalet(Sketch& sketch) {
    constexpr float plinth = 0.6f, ridge = 6.8f, halfBase = 3.8f, halfDepth = 4.3f;
    // Starts 0.6 below the ground and is taller by as much, so the top stays at `plinth`, on which
    // the walls and the door stand.
    sketch.mesh.Block(-axis::up * 0.6f, {2 * halfBase, plinth + 0.6f, 2 * halfDepth + 0.4f}, palette::rock);
    sketch.mesh.Prism({{-halfBase, plinth}, {0, ridge}, {halfBase, plinth}}, -halfDepth, halfDepth, palette::wood);
    sketch.mesh.Mirrored([&] {
        sketch.mesh.Prism({{0, ridge}, {0, ridge + 0.45f}, {4.2f, 1.4f}, {4.2f, 0.95f}}, -halfDepth - 0.3f,
                          halfDepth + 0.6f, sketch.Top(palette::roofs[1]));
    });
    sketch.mesh.Prism({{-2.2f, 2.9f}, {0, 5.7f}, {2.2f, 2.9f}}, halfDepth, halfDepth + 0.06f,
                      Surface(palette::glass).Glowing());
    sketch.mesh.Box({0, 4.2f, halfDepth + 0.08f}, {0.16f, 2.8f, 0.1f}, palette::wood.Shaded(0.8f));
    sketch.mesh.Block({0, plinth, halfDepth}, {1.3f, 2.1f, 0.3f}, palette::red.Shaded(0.7f));
    sketch.mesh.Block({1.4f, 4.5f, -2}, {0.8f, 3.6f, 0.8f}, palette::rock);
    // Firewood stacked beside the door.
    for (int row = 0; row < 3; ++row) {
        for (int log = 0; log < 4 - row; ++log) {
            // Rows hold 4, 3 and 2 logs. Each row moves by 0.2, half the spacing of 0.4, so its
            // logs rest in the hollows of the row below.
            const Vec3 end{1.1f, plinth + 0.2f + 0.36f * row, halfDepth + 0.3f + 0.4f * log + 0.2f * row};
            sketch.mesh.Cylinder(end, end + axis::right * 1.6f, 0.19f, palette::bark.Shaded(1.1f), 6);
        }
    }
    sketch.Solid(Vec3(0), {2 * halfBase + 1, 6, 2 * halfDepth});
}

void Adobe(Sketch& sketch) {
    constexpr Color clay = palette::walls[1];
    constexpr float eaves = 3.4f, upper = 2.6f;
    const auto beamEnds = [&](float x0, float x1, float y, float z) {
        // Poles stick 0.5 out of the wall at `z` and 0.4 into it. From -3.2 to 3.4 that makes six,
        // and three on the upper storey, where the next would pass 0.
        for (float x = x0; x <= x1; x += 1.2f) {
            sketch.mesh.Cylinder({x, y, z - 0.4f}, {x, y, z + 0.5f}, 0.12f, palette::bark, 5);
        }
    };
    sketch.mesh.Block(-axis::up * 0.6f, {8, eaves + 0.6f, 7}, clay);
    sketch.mesh.Block({0, eaves, 0}, {8.3f, 0.35f, 7.3f}, clay.Shaded(1.06f));
    sketch.mesh.Block({-1.6f, eaves, -1}, {4, upper, 4.2f}, clay.Shaded(0.95f));
    sketch.mesh.Block({-1.6f, eaves + upper, -1}, {4.3f, 0.3f, 4.5f}, clay.Shaded(1.02f));
    // The last number is the front face of each storey: 3.5 for the lower, and 1.1 for the upper,
    // which is 4.2 deep around -1. Moving a storey means moving its poles too.
    beamEnds(-3.2f, 3.4f, eaves - 0.35f, 3.5f);
    beamEnds(-3.2f, 0, eaves + upper - 0.35f, 1.1f);

    sketch.mesh.Block({1.5f, 0, 3.5f}, {1.3f, 2.3f, 0.2f}, palette::teal.Shaded(0.7f));
    sketch.mesh.Box({-2.2f, 1.8f, 3.5f}, {1.2f, 1, 0.12f}, Surface(palette::glass).Glowing());
    sketch.mesh.Box({-1.6f, eaves + 1.3f, 1.1f}, {1.1f, 0.9f, 0.12f}, Surface(palette::glass).Glowing());
    // The shade over the door: two posts, a beam and a roof of poles.
    for (const float x : {0.2f, 2.8f}) sketch.mesh.Beam({x, 0, 5.6f}, {x, 2.7f, 5.6f}, 0.16f, palette::bark);
    sketch.mesh.Beam({0, 2.7f, 5.6f}, {3, 2.7f, 5.6f}, 0.18f, palette::bark);
    for (float x = 0.3f; x < 2.8f; x += 0.35f) {
        sketch.mesh.Beam({x, 2.85f, 3.4f}, {x, 2.85f, 5.9f}, 0.1f, palette::wood);
    }
    // A ladder up to the lower roof.
    for (const float z : {-0.45f, 0.45f}) sketch.mesh.Beam({4.8f, 0, z}, {4.1f, eaves + 1, z}, 0.12f, palette::wood);
    for (float rung = 0.5f; rung < eaves; rung += 0.55f) {
        // Follows the slant of the rails, which go from 4.8 at the ground to 4.1 at `eaves + 1`.
        // Halfway up, at 2.2, a rung would sit at 4.45.
        const float x = 4.8f - 0.7f * rung / (eaves + 1);
        sketch.mesh.Beam({x, rung, -0.45f}, {x, rung, 0.45f}, 0.08f, palette::wood);
    }
    sketch.mesh.Cone({-0.4f, 0, 4.1f}, {-0.4f, 0.8f, 4.1f}, 0.38f, 0.26f, palette::roofs[0], 7);
    sketch.Solid(Vec3(0), {8.3f, eaves + upper, 7.3f});
}

void Lookout(Sketch& sketch) {
    constexpr float deck = 6;
    for (int corner = 0; corner < 4; ++corner) {
        const Quat turn = Euler(0, 90.0f * corner, 0);
        // Each quarter turn draws one leg and the brace from it to the next corner, so four turns
        // complete all sides. The legs go on past the deck to 8.4, just into the roof that starts
        // at 8.3.
        sketch.mesh.Beam(turn * Vec3(1.9f, -0.5f, 1.9f), turn * Vec3(1.3f, deck + 2.4f, 1.3f), 0.26f, palette::bark);
        sketch.mesh.Beam(turn * Vec3(1.8f, 0.6f, 1.8f), turn * Vec3(-1.5f, deck, 1.5f), 0.16f, palette::wood);
    }
    sketch.mesh.Box({0, deck + 0.5f, 0}, {3.6f, 1.1f, 3.6f}, palette::wood);
    sketch.mesh.Cone({0, deck + 2.3f, 0}, {0, deck + 3.8f, 0}, 3, 0, sketch.Top(palette::roofs[3]), 8);
    sketch.Solid(Vec3(0), {3.8f, deck, 3.8f});
}

void WaterTower(Sketch& sketch) {
    constexpr float stand = 6, tank = 3, radius = 1.9f;
    for (int corner = 0; corner < 4; ++corner) {
        const Quat turn = Euler(0, 90.0f * corner, 0);
        // Built like the lookout's legs, but these end at `stand`, where the tank rests on them.
        sketch.mesh.Beam(turn * Vec3(1.7f, -0.5f, 1.7f), turn * Vec3(1.2f, stand, 1.2f), 0.24f, palette::bark);
        sketch.mesh.Beam(turn * Vec3(1.6f, 0.6f, 1.6f), turn * Vec3(-1.35f, stand - 1, 1.35f), 0.14f, palette::wood);
    }
    sketch.mesh.Cylinder({0, stand, 0}, {0, stand + tank, 0}, radius, palette::wood.Shaded(0.9f), 10);
    for (const float band : {0.6f, 2.2f}) {
        // Slightly wider than the tank, or the hoops would be hidden in its wall.
        sketch.mesh.Cylinder({0, stand + band, 0}, {0, stand + band + 0.15f, 0}, radius + 0.05f, palette::charcoal, 10);
    }
    sketch.mesh.Cone({0, stand + tank, 0}, {0, stand + tank + 1.1f, 0}, radius + 0.2f, 0, palette::roofs[0], 10);
    sketch.mesh.Beam({radius, stand + 0.4f, 0}, {radius + 0.8f, stand - 1.2f, 0}, 0.16f, palette::steel);
    sketch.Solid(Vec3(0), {3.6f, stand, 3.6f});
}

void LanternPost(Sketch& sketch) {
    sketch.mesh.Block(-axis::up * rootDepth, {0.16f, rootDepth + 1.5f, 0.16f}, palette::bark);
    // The lamp fills 1.5 to 1.92, between the top of the post and the foot of the cap. The three
    // heights have to move together.
    sketch.mesh.Block({0, 1.5f, 0}, {0.34f, 0.42f, 0.34f}, Surface(palette::lamplight).Glowing());
    Taper(sketch, {0, 1.92f, 0}, 0.25f, {0.36f, 0}, palette::charcoal, 4);
}

}  // namespace kerbside::models
