/*
 * Draws the parts of an obstacle course into the sketch it is given, out of boxes, cylinders and
 * other simple solids. Except for the pennant, parts that stand still also add a solid; moving
 * ones are only drawn, and the code that places them adds their collider. Sizes shared with that
 * code are constants in the header, so a change there alters mesh and collider together. Parts
 * that turn are drawn about the point they turn on.
 */
#include "content/levels/ObstacleModels.h"

#include "content/kit/Palette.h"

namespace kerbside::models {
namespace {

Color AnyAccent(Sketch& sketch) {
    return palette::accents[sketch.random.Int(0, palette::accents.size())];
}

/// A box of slices along X, in two colours by turns.
void Stripes(MeshBuilder& mesh, Vec3 center, Vec3 size, int count, Surface first, Surface second) {
    // Three stripes over 1.2 m are each 0.4 m wide, with their middles at -0.4, 0 and 0.4 m from
    // `center`.
    const float width = size.x / count;
    for (int stripe = 0; stripe < count; ++stripe) {
        mesh.Box(center + axis::right * (width * (stripe + 0.5f) - size.x / 2), {width, size.y, size.z},
                 stripe % 2 == 0 ? first : second);
    }
}

}  // namespace

void TyreStack(Sketch& sketch) {
    constexpr float radius = 0.5f, thickness = 0.34f;
    const std::array<Surface, 3> tyres{palette::charcoal, palette::white, palette::red};
    Vec3 base(0);
    // Each tyre is 0.31 m high and the next starts 0.34 m up, which leaves a joint of 3 cm. After
    // three of them `base` is at 1.02 m, the height of the solid.
    for (const Surface& tyre : tyres) {
        sketch.mesh.Cylinder(base, base + axis::up * (thickness - 0.03f), radius, tyre);
        base.y += thickness;
    }
    sketch.mesh.Disc(base, radius / 2, axis::up, palette::charcoal, 8);
    sketch.Solid(Vec3(0), {0.9f, base.y, 0.9f});
}

void Container(Sketch& sketch) {
    const Color paint = AnyAccent(sketch);
    sketch.mesh.Block(Vec3(0), containerSize - Vec3(0.12f, 0.06f, 0.12f), paint);
    for (int rib = 0; rib <= 6; ++rib) {
        // Rib middles run from -2.875 to 2.875 m, so the end ribs, 0.25 m deep, finish flush with
        // the length of 6 m.
        const float z = (containerSize.z - 0.25f) * (rib / 6.0f - 0.5f);
        sketch.mesh.Block({0, 0, z}, {containerSize.x, containerSize.y, 0.25f}, paint.Shaded(0.82f));
    }
    for (const float x : {-0.35f, 0.35f}) {
        sketch.mesh.Block({x, 0.2f, 0}, {0.08f, containerSize.y - 0.4f, containerSize.z + 0.08f}, palette::steel);
    }
    sketch.Solid(Vec3(0), containerSize);
}

void Pennant(Sketch& sketch) {
    constexpr float height = 4.6f;
    const Surface cloth = AnyAccent(sketch);
    sketch.mesh.Beam(Vec3(0), axis::up * height, 0.1f, palette::white);
    sketch.mesh.Prism({{0, height}, {1.3f, height - 0.5f}, {0, height - 1}}, -0.02f, 0.02f, cloth);
}

void SweeperBase(Sketch& sketch) {
    sketch.mesh.Disc(axis::up * 0.03f, sweeperSize.x / 2 - 1.1f, axis::up, palette::yellow, 20);
    sketch.mesh.Cone(Vec3(0), axis::up * sweeperHeight, 0.8f, 0.4f, palette::slate, 10);
    // It ends at 0.8 m, below the arms, whose underside passes at 1.3 - 0.35 = 0.95 m.
    sketch.Solid(Vec3(0), {1, 0.8f, 1});
}

void SweeperArms(Sketch& sketch) {
    constexpr int pads = 8;
    const Vec3 step = axis::right * (sweeperSize.x / pads);
    for (int pad = 0; pad < pads; ++pad) {
        const Vec3 from = step * (pad - pads / 2.0f);
        sketch.mesh.Cylinder(from, from + step, sweeperSize.y / 2, pad % 2 ? palette::white : palette::red, 10);
    }
    sketch.mesh.Sphere(Vec3(0), Vec3(0.62f), palette::yellow, 10);
}

void Gallows(Sketch& sketch, float reach) {
    const Vec3 top = axis::up * (gallowsHeight + 0.2f);
    sketch.mesh.Block(Vec3(0), {1.1f, 0.7f, 1.1f}, palette::slate);
    sketch.mesh.Beam(Vec3(0), top, 0.42f, palette::yellow);
    // The arm runs 0.2 m above the hook and 0.4 m beyond `reach`, so the chain hangs from under it
    // and not from its tip.
    sketch.mesh.Beam(top - axis::forward * 0.7f, top + axis::forward * (reach + 0.4f), 0.42f, palette::yellow);
    sketch.mesh.Beam(top - axis::up * 1.8f, top + axis::forward * 1.8f, 0.22f, palette::orange);
    sketch.Solid(Vec3(0), {1.1f, gallowsHeight, 1.1f});
}

void WreckingBall(Sketch& sketch) {
    // The origin is the hook, so turning the object swings the ball. Hung at 6.4 m, the ball is
    // lowest at 6.4 - 4.7 - 1 = 0.7 m.
    const Vec3 center = -axis::up * chainLength;
    sketch.mesh.Beam(Vec3(0), center, 0.12f, palette::charcoal);
    sketch.mesh.Sphere(center, Vec3(ballRadius), Surface(palette::red).Glossy(), 12);
    sketch.mesh.Cylinder(center - axis::up * 0.16f, center + axis::up * 0.16f, ballRadius + 0.03f, palette::white, 12);
}

void Ram(Sketch& sketch) {
    const Vec3 center = axis::up * (ramSize.y / 2);
    Stripes(sketch.mesh, center, ramSize, 3, palette::yellow, palette::charcoal);
    // The rod starts inside the block, so 3.1 - 0.6 = 2.5 m of it shows behind.
    sketch.mesh.Cylinder(center, center + axis::right * 3.1f, 0.32f, Surface(palette::steel).Glossy(), 10);
}

void MachineHouse(Sketch& sketch) {
    constexpr Vec3 size{2.6f, 2.7f, 2.6f};
    sketch.mesh.Block(Vec3(0), size, palette::blue);
    sketch.mesh.Block(axis::up * size.y, {size.x + 0.2f, 0.2f, size.z + 0.2f}, palette::white);
    sketch.mesh.Cylinder(axis::up * size.y, axis::up * (size.y + 0.6f), 0.25f, Surface(palette::orange).Glowing());
    sketch.Solid(Vec3(0), size);
}

void GateDoor(Sketch& sketch) {
    const Vec3 size = gateDoorSize;
    for (const float y : {0.2f, 0.5f, 0.85f}) {
        Stripes(sketch.mesh, {size.x / 2, size.y * y, 0}, {size.x, 0.46f, size.z / 2}, 7, palette::red, palette::white);
    }
    for (const float x : {0.12f, size.x / 2, size.x - 0.12f}) {
        sketch.mesh.Block({x, 0, 0}, {0.24f, size.y, size.z}, palette::yellow);
    }
}

void Coin(Sketch& sketch) {
    const Vec3 half = axis::forward * 0.09f;
    sketch.mesh.Cylinder(-half, half, 0.7f, palette::orange, 18);
    // Each layer is thicker than the one around it, 0.09, 0.108 and 0.135 m to either side, so
    // that the star stands out on both faces.
    sketch.mesh.Cylinder(-half * 1.2f, half * 1.2f, 0.58f, palette::yellow, 18);
    for (int point = 0; point < 5; ++point) {
        sketch.mesh.At({Vec3(0), Euler(0, 0, 72 * point)}, [&] {
            sketch.mesh.Prism({{-0.16f, 0}, {0, 0.44f}, {0.16f, 0}}, -half.z * 1.5f, half.z * 1.5f, palette::white);
        });
    }
}

}  // namespace kerbside::models
