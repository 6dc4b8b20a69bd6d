/*
 * Draws the larger single buildings and yards, each on a plot centred at the origin with its front
 * towards +z. A function derives its main body from the plot size, often set back to leave a
 * forecourt, then adds roofs, wall details through OnWalls and loose pieces at fixed offsets from
 * that body. Many heights and depths are chosen to meet or just clear a neighbouring piece, so
 * they have to change together. Colours and variations come from sketch.random in call order.
 */
#include "content/kit/Palette.h"
#include "content/kit/street/Buildings.h"
#include "content/kit/street/Facades.h"
#include "content/kit/street/ParkedVehicles.h"

namespace kerbside::models {
namespace {

using namespace facades;

void ClockFace(Sketch& sketch, float y, float radius) {
    sketch.mesh.Disc({0, y, 0.04f}, radius, axis::forward, Surface(palette::white).Glowing());
    // This hand runs from 0.05 of the radius below the centre to 0.75 above it, and the next from
    // 0.55 on one side to 0.05 on the other, so they cross at the middle.
    Patch(sketch, {0, y + radius * 0.35f}, {radius * 0.14f, radius * 0.8f}, palette::charcoal, 2);
    Patch(sketch, {-radius * 0.25f, y}, {radius * 0.6f, radius * 0.14f}, palette::charcoal, 2);
}

void Container(Sketch& sketch, Vec3 base) {
    constexpr Vec3 size{6, 2.5f, 2.5f};
    const Color color = sketch.random.Pick(palette::accents).Shaded(0.85f);
    sketch.mesh.Block(base, size, color);
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        // The ribs stand 0.04 m off the face so that they do not share its plane. Just the +z side
        // has them.
        sketch.mesh.Panel(base + Vec3(x, size.y / 2, size.z / 2 + 0.04f), {0.9f, 2}, axis::forward,
                          color.Shaded(0.85f));
    }
}

void GantryCrane(Sketch& sketch, Vec2 size) {
    constexpr float height = 14;
    const float x = size.x / 2 - 0.5f;
    MeshBuilder& mesh = sketch.mesh;
    mesh.Mirrored([&] {
        // The legs lean in from 3 m either side to meet under the girder, and Mirrored repeats the
        // pair at -x. The trolley is drawn outside it, so there is one.
        for (const float z : {-3.0f, 3.0f}) mesh.Beam({x, 0, z}, {x, height, 0}, 0.5f, palette::yellow);
    });
    mesh.Box({0, height, 0}, {size.x, 1.1f, 1.2f}, palette::yellow);
    mesh.Box({2, height - 1.3f, 0}, {2, 1.6f, 1.8f}, palette::red);
}

}  // namespace

void TownHall(Sketch& sketch, Vec2 size) {
    MeshBuilder& mesh = sketch.mesh;
    // With the base 3 m back, this leaves 1 m behind the hall and 7 m before it for the steps and
    // portico. A 20 m deep plot gives a 12 m body with its front at z = 3.
    const Vec2 body{size.x - 2, size.y - 8};
    const Vec3 base{0, 0, -3};
    const float height = 2 * storey + 1.5f, front = base.z + body.y / 2;
    const Color roof = palette::roofs[3];
    Paving(sketch, size, palette::cream);
    mesh.Block(base, {body.x, height, body.y}, palette::walls[0]);
    OnWalls(sketch, base + axis::up * 0.6f, body,
            [&](float width, int side) { WindowRows(sketch, width, 0, 2, side == 0); });
    HipRoof(sketch, base + axis::up * height, body, 3, roof);

    mesh.Block({0, 0, front + 1.8f}, {10, 0.5f, 3.6f}, palette::kerb);
    for (const float x : {-3.9f, -1.3f, 1.3f, 3.9f}) {
        mesh.Cylinder({x, 0.5f, front + 2.4f}, {x, height - 1, front + 2.4f}, 0.35f, palette::white, 6);
    }
    // Reaches from 1 m inside the body to 3 m before it, so no gap opens at the wall and the
    // columns, which end at 2.75 m, stay covered.
    GableRoof(sketch, {0, height - 1, front + 1}, {9, 4}, 2, palette::white, roof);

    const Vec3 belfry = base + axis::up * height;
    mesh.Block(belfry, {4, 8, 4}, palette::cream);
    // The tower starts at the wall top, so the main roof hides up to 3 m of it. The faces span 4.7
    // to 7.3 m and stay above that.
    OnWalls(sketch, belfry, {4, 4}, [&](float, int) { ClockFace(sketch, 6, 1.3f); });
    HipRoof(sketch, belfry + axis::up * 8.0f, {4, 4}, 5, roof);
}

void BusStation(Sketch& sketch, Vec2 size) {
    MeshBuilder& mesh = sketch.mesh;
    const Vec2 hall{size.x - 4, size.y - 4};
    const Vec3 base{0, 0, -1.5f};
    const Color color = sketch.random.Chance(0.5f) ? palette::teal : palette::blue;
    Paving(sketch, size, palette::pavement);
    mesh.Block(base, {hall.x, 5, hall.y}, palette::white);
    OnWalls(sketch, base, hall, [&](float width, int) {
        // Rounding down keeps each pane's share at 2.6 m or more. A 16 m wall gives 6 panes, 2.67
        // m apart and 2.32 m wide, the first centred at -6.67. A wall under 2.6 m gives none, and
        // the loop never divides by zero.
        const int panes = static_cast<int>(width / 2.6f);
        for (int pane = 0; pane < panes; ++pane) {
            Patch(sketch, {width * ((pane + 0.5f) / panes - 0.5f), 2.3f}, {width / panes - 0.35f, 3.6f},
                  Surface(palette::glass.Shaded(1.1f)).Glossy(0.6f).Glowing(0.9f));
        }
    });
    mesh.Box({0, 5.3f, 0}, {size.x, 0.7f, size.y}, color);
    // Lies 0.05 m above the roof slab and 0.5 m in from its edges, which leaves a coloured rim.
    mesh.Panel({0, 5.7f, 0}, size - 1.0f, axis::up, sketch.Top(palette::kerb));
    for (const float x : {-0.45f, -0.15f, 0.15f, 0.45f}) {
        mesh.Block({x * size.x, 0, size.y / 2 - 0.6f}, {0.3f, 5, 0.3f}, palette::steel);
    }
    mesh.Block({0, 5.6f, size.y / 2 - 1.5f}, {3.6f, 3.2f, 1}, color);
    sketch.Put({0, 0, size.y / 2 - 1}, 0, [](Sketch& face) { ClockFace(face, 7.3f, 1.2f); });
}

void FuelStation(Sketch& sketch, Vec2 size) {
    MeshBuilder& mesh = sketch.mesh;
    const Color brand = sketch.random.Pick(palette::accents);
    const Vec3 kiosk{0, 0, 2.8f - size.y / 2};
    Paving(sketch, size, palette::pavement.Shaded(0.85f));
    mesh.Block(kiosk, {11, 3.4f, 5}, palette::white);
    FlatRoof(sketch, kiosk + axis::up * 3.4f, {11, 5}, brand);
    mesh.Panel(kiosk + Vec3(0, 1.6f, 2.55f), {9, 2}, axis::forward, Surface(palette::glass).Glowing());

    // The underside is at 4.5 m, where the posts below end, and the top at 5.3 m, just under the
    // white panel.
    mesh.Box({0, 4.9f, 2.5f}, {13, 0.8f, 7}, brand);
    mesh.Panel({0, 5.35f, 2.5f}, {12.4f, 6.4f}, axis::up, sketch.Top(palette::white));
    mesh.Mirrored([&] {
        mesh.Block({3.2f, 0, 2.5f}, {0.35f, 4.5f, 0.35f}, palette::white);
        mesh.Block({2.2f, 0, 2.5f}, {0.9f, 1.8f, 0.6f}, brand);
    });
    sketch.Put({-2, 0.1f, 4.6f}, 90, Car);
    mesh.Block({size.x / 2 - 1.5f, 0, size.y / 2 - 1.5f}, {0.4f, 4, 1.6f}, palette::white);
    mesh.Block({size.x / 2 - 1.5f, 4, size.y / 2 - 1.5f}, {0.5f, 1.8f, 1.8f}, Surface(brand).Glowing(0.5f));
    // Mesh calls take positions local to the sketch, but the scenery does not know its pose, so
    // the point is transformed first.
    sketch.scenery.AddLightPool(sketch.pose * Vec3(0, 0, 2.5f), 8);
}

void Warehouse(Sketch& sketch, Vec2 size) {
    Random& random = sketch.random;
    constexpr std::array sidings{palette::steel, palette::walls[2], palette::walls[4], palette::cream};
    const Color siding = random.Pick(sidings);
    const Color trim = random.Pick(palette::accents).Shaded(0.85f);
    const Vec2 body{size.x - 2, size.y - 5};
    const Vec3 base{0, 0, -2};
    const float height = random.Float(6.5f, 8.5f);
    Paving(sketch, size, palette::pavement.Shaded(0.85f));
    sketch.mesh.Block(base, {body.x, height, body.y}, siding);
    for (const float x : {-body.x / 4, body.x / 4}) {
        // Each gable covers half the width, so a 20 m body gets two 10 m roofs centred at -5 and 5
        // that meet in a valley.
        GableRoof(sketch, base + Vec3(x, height, 0), {body.x / 2, body.y}, 2, siding, palette::roofs[1]);
    }
    OnWalls(sketch, base, body, [&](float width, int side) {
        Patch(sketch, {0, height - 0.6f}, {width, 0.6f}, trim);
        for (const float x : {-width / 4, width / 4}) {
            Patch(sketch, {x, height - 1.6f}, {width / 3, 0.8f}, Pane(random));
            if (side != 0) continue;
            // The trim shows 0.3 m around the door's sides and top. It ends at 4.2 m, and the
            // window strip above starts at 4.5 m on the lowest building, so the wall height should
            // not drop much below 6.5 m.
            Patch(sketch, {x, 2.1f}, {4.6f, 4.2f}, trim);
            Patch(sketch, {x, 1.95f}, {4, 3.9f}, palette::kerb, 2);
        }
    });
    if (random.Chance(0.5f)) sketch.Put({0, 0.1f, size.y / 2 - 2.4f}, 90, Lorry);
}

void ContainerYard(Sketch& sketch, Vec2 size) {
    Paving(sketch, size, palette::pavement.Shaded(0.8f));
    for (const float x : {-3.15f, 3.15f}) {
        // Rows are 4 m apart and containers 2.5 m deep, so 1.5 m stays open between them. A 20 m
        // yard gets rows at 7, 3, -1 and -5.
        for (float z = size.y / 2 - 3; z > 2 - size.y / 2; z -= 4) {
            // The draw is the top level, not the count: 2 stacks containers at 5, 2.5 and 0 m, and
            // 0 still places one.
            for (int level = sketch.random.Int(0, 3); level >= 0; --level) Container(sketch, {x, level * 2.5f, z});
        }
    }
    if (sketch.random.Chance(0.35f)) GantryCrane(sketch, size);
}

void TankFarm(Sketch& sketch, Vec2 size) {
    MeshBuilder& mesh = sketch.mesh;
    // Leaves 1.4 m between the tanks and 0.7 m to the plot's sides, less the 0.15 m by which each
    // roof overhangs.
    const float radius = size.x / 4 - 0.7f;
    Paving(sketch, size, palette::pavement.Shaded(0.85f));
    for (const float x : {-size.x / 4, size.x / 4}) {
        const float height = sketch.random.Float(5, 9);
        mesh.Cylinder({x, 0, 2}, {x, height, 2}, radius, palette::white, 10);
        mesh.Cone({x, height, 2}, {x, height + 1.2f, 2}, radius + 0.15f, 0, sketch.Top(palette::teal), 10);
    }
    const Vec3 foot{0, 0, 2 - size.y / 2};
    mesh.Cone(foot, foot + axis::up * 17.0f, 1.3f, 0.95f, palette::kerb, 6);
    mesh.Cone(foot + axis::up * 17.0f, foot + axis::up * 21.0f, 0.95f, 0.85f, palette::red, 6);
}

void Farm(Sketch& sketch, Vec2 size) {
    MeshBuilder& mesh = sketch.mesh;
    constexpr Vec2 barn{9, 11};
    const Vec3 base{-size.x / 2 + 6, 0, -1};
    const Color boards = palette::red.Shaded(0.82f);
    mesh.Panel(Vec3(0), size - 1.0f, axis::up, sketch.Top(palette::sand.Shaded(0.9f)));
    mesh.Block(base, {barn.x, 4.5f, barn.y}, boards);
    GableRoof(sketch, base + axis::up * 4.5f, barn, 3.4f, boards, palette::roofs[1]);
    OnWalls(sketch, base, barn, [&](float width, int side) {
        if (side != 0) return WindowRows(sketch, width, 0, 1, true);
        Patch(sketch, {0, 1.9f}, {4.4f, 3.8f}, palette::white);
        for (const float x : {-1.0f, 1.0f}) Patch(sketch, {x, 1.8f}, {1.75f, 3.4f}, boards.Shaded(0.8f), 2);
        // Sits above the 4.5 m wall, in the gable that the roof forms on the front.
        FramedWindow(sketch, {0, 5.4f}, {1, 1});
    });
    const Vec3 silo{size.x / 2 - 3.5f, 0, -3};
    mesh.Cylinder(silo, silo + axis::up * 9.0f, 2.2f, palette::steel, 10);
    mesh.Cone(silo + axis::up * 9.0f, silo + axis::up * 11.0f, 2.4f, 0, sketch.Top(boards), 10);
    // The radius is 0.05 m more than the height of the axis, so the rolls sink slightly and show
    // no gap at the ground.
    for (const float z : {2.5f, 4.5f})
        mesh.Cylinder({silo.x - 1, 0.7f, z}, {silo.x + 0.5f, 0.7f, z}, 0.75f, palette::yellow);
}

void Windmill(Sketch& sketch, Vec2 size) {
    MeshBuilder& mesh = sketch.mesh;
    // Keeps the spar tips 0.5 m inside the plot's width when level. The hub is 9.6 m up, so a
    // longer sail would reach the ground.
    const float sail = size.x / 2 - 0.5f;
    mesh.Cone(Vec3(0), {0, 10, 0}, 3, 1.9f, palette::cream);
    mesh.Cone({0, 10, 0}, {0, 12.5f, 0}, 2.3f, 0, sketch.Top(palette::roofs[0]));
    mesh.Box({0, 1.1f, 2.6f}, {1.2f, 2.2f, 0.8f}, palette::bark);
    // Four blades repeat every quarter turn, so 0 to 90 degrees covers all the poses.
    const float turn = sketch.random.Float(0, 90);
    for (int blade = 0; blade < 4; ++blade) {
        mesh.At({{0, 9.6f, 2.7f}, Euler(0, 0, turn + 90.0f * blade)}, [&] {
            mesh.Box({0, sail / 2, 0}, {0.2f, sail, 0.2f}, palette::bark);
            // The cloth begins at the spar's edge, 0.1 m out, and lies on one side of it, so all
            // four blades face the same way round.
            mesh.Box({0.65f, sail * 0.6f, 0}, {1.1f, sail * 0.75f, 0.08f}, palette::white);
        });
    }
}

}  // namespace kerbside::models
