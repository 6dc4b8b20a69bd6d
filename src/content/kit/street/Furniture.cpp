/*
 * Models street furniture, each piece standing on the ground at its own origin. What is seen and
 * what is solid are given separately: mesh calls draw the piece, and a plain box, added directly
 * or through the shared pole, stands in for it in collisions. A change to a drawn shape therefore
 * needs a look at its box as well. Stripes, faces and slots are separate shapes that stand out
 * slightly from what they lie on.
 */
#include "content/kit/street/Furniture.h"

#include "content/kit/Palette.h"

namespace kerbside::models {
namespace {

// Only the pole itself becomes solid here. What a caller hangs on it, such as a lamp's arm or a
// sign's plate, is drawn and no more, unless the caller adds a box for it.
void Pole(Sketch& sketch, float height, float thickness, Color color) {
    sketch.mesh.Block(Vec3(0), {thickness, height, thickness}, color);
    sketch.Solid(Vec3(0), {thickness, height, thickness});
}

/// A plate of that many sides on a pole; `face` is inset in `rim`.
void SignPlate(Sketch& sketch, int sides, Color rim, Color face) {
    constexpr float height = 2.7f;
    // The radius reaches to the corners, so a triangle fills far less of its circle: at 0.68 its
    // edges are still only 0.34 from the middle.
    const float radius = sides == 3 ? 0.68f : 0.48f;
    Pole(sketch, height, 0.09f, palette::steel);
    // The front of the pole is at z = 0.045, so all three discs clear it. The face lies in front
    // of the rim, and the last disc looks the other way, to give the plate a back.
    sketch.mesh.Disc({0, height, 0.06f}, radius, axis::forward, rim, sides);
    sketch.mesh.Disc({0, height, 0.08f}, radius * 0.7f, axis::forward, face, sides);
    sketch.mesh.Disc({0, height, 0.05f}, radius, -axis::forward, palette::steel, sides);
}

}  // namespace

void StreetLamp(Sketch& sketch) {
    // Low and short in the arm, so that the chase camera passes well clear.
    constexpr float height = 5.3f, reach = 1.3f;
    Pole(sketch, height, 0.17f, palette::slate);
    sketch.mesh.Beam({0, height - 0.1f, 0}, {0, height + 0.3f, reach - 0.3f}, 0.11f, palette::slate);
    // Seen from above, a bright rim shows round a dark hood.
    const Vec3 head{0, height + 0.22f, reach};
    sketch.mesh.Cone(head, head + axis::up * 0.24f, 0.27f, 0, palette::slate, 4);
    sketch.mesh.Cone(head, head - axis::up * 0.36f, 0.42f, 0, Surface(palette::white).Glowing(), 4);
    // The pool belongs to the scenery and not to this mesh, so the pose has to carry the point
    // over. It lies at z = 2.5, which is 1.2 beyond the lamp's head.
    sketch.scenery.AddLightPool(sketch.pose * Vec3(0, -0.1f, reach + 1.2f), 7.5f);
}

void Bench(Sketch& sketch) {
    sketch.mesh.Block({0, 0.4f, 0}, {1.8f, 0.09f, 0.5f}, sketch.Top(palette::wood));
    sketch.mesh.Block({0, 0.55f, -0.26f}, {1.8f, 0.4f, 0.07f}, palette::wood);
    for (const float x : {-0.7f, 0.7f}) sketch.mesh.Block({x, 0, -0.03f}, {0.1f, 0.4f, 0.5f}, palette::slate);
    sketch.Solid(Vec3(0), {1.8f, 0.95f, 0.55f});
}

void Bin(Sketch& sketch) {
    sketch.mesh.Block(Vec3(0), {0.5f, 0.85f, 0.5f}, palette::green.Shaded(0.75f));
    sketch.mesh.Block({0, 0.85f, 0}, {0.58f, 0.12f, 0.58f}, sketch.Top(palette::slate));
    sketch.Solid(Vec3(0), {0.55f, 1, 0.55f});
}

void Bollard(Sketch& sketch) {
    Pole(sketch, 0.75f, 0.16f, palette::slate);
    sketch.mesh.Block({0, 0.75f, 0}, {0.18f, 0.14f, 0.18f}, Surface(palette::white).Glowing(0.6f));
}

void Hydrant(Sketch& sketch) {
    sketch.mesh.Cone(Vec3(0), {0, 0.85f, 0}, 0.2f, 0.12f, palette::red, 5);
    sketch.mesh.Block({0, 0.5f, 0}, {0.5f, 0.13f, 0.13f}, palette::red.Shaded(0.8f));
    sketch.Solid(Vec3(0), {0.4f, 0.85f, 0.4f});
}

void PostBox(Sketch& sketch) {
    Pole(sketch, 0.8f, 0.2f, palette::slate);
    sketch.mesh.Block({0, 0.8f, 0}, {0.65f, 0.65f, 0.45f}, palette::yellow);
    // The front of the box is at z = 0.225, so the slot stands just clear of it.
    sketch.mesh.Panel({0, 1.28f, 0.24f}, {0.45f, 0.07f}, axis::forward, palette::charcoal);
}

void Planter(Sketch& sketch) {
    sketch.mesh.Block(Vec3(0), {1.7f, 0.55f, 0.8f}, palette::walls[2]);
    // The lump reaches from 0.25 to about 1.15, so its lower part is hidden in the box and no gap
    // shows at the rim.
    sketch.mesh.Lump({0, 0.7f, 0}, {0.85f, 0.45f, 0.45f}, sketch.Top(palette::leaves[1]), sketch.Seed());
    sketch.Solid(Vec3(0), {1.7f, 1, 0.8f});
}

void AdvertColumn(Sketch& sketch) {
    const Surface poster = Surface(sketch.random.Pick(palette::accents)).Glowing(0.3f);
    sketch.mesh.Cylinder(Vec3(0), {0, 2.5f, 0}, 0.5f, poster, 6);
    sketch.mesh.Cone({0, 2.5f, 0}, {0, 3, 0}, 0.68f, 0, sketch.Top(palette::roofs[3]), 6);
    sketch.Solid(Vec3(0), {0.9f, 2.5f, 0.9f});
}

void RoadSign(Sketch& sketch) {
    // Ten sides pass for a circle at this size, and four make a diamond or a square.
    switch (sketch.random.Int(0, 3)) {
        case 0: return SignPlate(sketch, 10, palette::red, palette::white);
        case 1: return SignPlate(sketch, 10, palette::white, palette::blue);
        default: return SignPlate(sketch, 4, palette::white, palette::yellow);
    }
}

void WarningSign(Sketch& sketch) {
    SignPlate(sketch, 3, palette::red, palette::yellow);
}

void CrossingBeacon(Sketch& sketch) {
    Pole(sketch, 2.7f, 0.13f, palette::white);
    // The bands are thicker than the pole, 0.16 against 0.13, so that they wrap round it instead
    // of sharing its faces.
    for (const float y : {0.3f, 1.5f}) sketch.mesh.Block({0, y, 0}, {0.16f, 0.6f, 0.16f}, palette::charcoal);
    sketch.mesh.Sphere({0, 2.9f, 0}, Vec3(0.27f), Surface(palette::yellow).Glowing(), 6);
}

void TrafficCone(Sketch& sketch) {
    const Surface orange = Surface(palette::orange).Glowing(0.2f);
    sketch.mesh.Block(Vec3(0), {0.56f, 0.06f, 0.56f}, palette::orange.Shaded(0.8f));
    sketch.mesh.Cone({0, 0.06f, 0}, {0, 1, 0}, 0.25f, 0, orange, 6);
    // The band has to follow the slope of the cone. That is about 0.16 in radius at a height of
    // 0.4 and 0.10 at 0.62, so these radii keep the band 0.015 outside it. A change to the cone
    // needs new ones.
    sketch.mesh.Cone({0, 0.4f, 0}, {0, 0.62f, 0}, 0.175f, 0.116f, Surface(palette::white).Glowing(0.5f), 6);
    sketch.Solid(Vec3(0), {0.45f, 0.95f, 0.45f});
}

void Barrier(Sketch& sketch) {
    constexpr float width = 2.4f;
    MeshBuilder& mesh = sketch.mesh;
    mesh.Box({0, 1, 0}, {width, 0.45f, 0.08f}, Surface(palette::white).Glowing(0.3f));
    // The red parts stand out by 0.02 in front and behind, and slightly above and below, so they
    // cover the white board on every edge. `Box` is placed by its middle and `Block` by its foot,
    // hence 0.77 here against 1 above.
    for (const float x : {-0.9f, 0.0f, 0.9f}) mesh.Block({x, 0.77f, 0}, {0.45f, 0.47f, 0.12f}, palette::red);
    mesh.Mirrored([&] { mesh.Prism({{0.95f, 0}, {1.05f, 0.8f}, {1.15f, 0}}, -0.25f, 0.25f, palette::slate); });
    sketch.Solid(Vec3(0), {width, 1.25f, 0.4f});
}

void ConcreteBlock(Sketch& sketch) {
    const Color color = sketch.random.Chance(0.5f) ? palette::kerb : palette::red;
    // Drawn 2.9 long inside a box of 3, so blocks set every 3 m show a narrow gap although their
    // boxes meet.
    sketch.mesh.Prism({{-0.3f, 0}, {-0.13f, 0.95f}, {0.13f, 0.95f}, {0.3f, 0}}, -1.45f, 1.45f, color);
    sketch.Solid(Vec3(0), {0.6f, 0.95f, 3});
}

void Barrel(Sketch& sketch) {
    sketch.mesh.Cylinder(Vec3(0), {0, 1.1f, 0}, 0.4f, palette::orange, 7);
    // Slightly wider than the barrel, or the band would vanish into its side.
    sketch.mesh.Cylinder({0, 0.55f, 0}, {0, 0.8f, 0}, 0.42f, Surface(palette::white).Glowing(0.4f), 7);
    sketch.Solid(Vec3(0), {0.75f, 1.1f, 0.75f});
}

void ChevronBoard(Sketch& sketch, bool pointsRight) {
    MeshBuilder& mesh = sketch.mesh;
    constexpr float middle = 1.75f, half = 0.42f, z = 0.08f;
    const Surface paint = Surface(palette::yellow).Glowing(0.8f);
    for (const float x : {-1.2f, 1.2f}) mesh.Block({x, 0, 0}, {0.1f, middle, 0.08f}, palette::steel);
    mesh.Box({0, middle, 0}, {3, 1.1f, 0.1f}, palette::charcoal);
    // Somebody who faces the board has its -X on their right.
    mesh.At({}, {pointsRight ? -1 : 1, 1, 1}, [&] {
        // Each chevron is 0.8 deep and starts 0.9 after the last, so the three run from -1.3 to
        // 1.3 and fit on the board. They are written pointing to +X, and the scale above flips
        // them. Two slanted quads, one over the other, share the edge from notch to tip.
        for (const float x : {-1.3f, -0.4f, 0.5f}) {
            const Vec3 notch{x + 0.4f, middle, z}, tip{x + 0.8f, middle, z};
            mesh.Quad({x + 0.4f, middle + half, z}, {x, middle + half, z}, notch, tip, paint);
            mesh.Quad(tip, notch, {x, middle - half, z}, {x + 0.4f, middle - half, z}, paint);
        }
    });
    sketch.Solid(Vec3(0), {3, 2.3f, 0.2f});
}

void TollBooth(Sketch& sketch) {
    MeshBuilder& mesh = sketch.mesh;
    mesh.Block(Vec3(0), {2, 0.35f, 4}, palette::yellow);
    mesh.Block({0, 0.35f, 0}, {1.6f, 1, 2.4f}, palette::white);
    mesh.Block({0, 1.35f, 0}, {1.5f, 1.1f, 2.3f}, Surface(palette::glass).Glossy().Glowing());
    mesh.Block({0, 2.45f, 0}, {2, 0.25f, 3}, sketch.Top(palette::blue));
    // The bands make a post from 0.35 up to 4.35, in front of the roof's edge and higher than the
    // roof. The solid box ends at 2.7, level with the roof.
    for (int band = 0; band < 4; ++band) {
        mesh.Block({0, 0.35f + band, 1.7f}, {0.14f, 1, 0.14f}, band % 2 == 0 ? palette::white : palette::red);
    }
    sketch.Solid(Vec3(0), {2, 2.7f, 4});
}

}  // namespace kerbside::models
