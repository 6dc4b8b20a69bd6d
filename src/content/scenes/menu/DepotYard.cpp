#include "content/scenes/menu/DepotYard.h"

#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/kit/street/Buildings.h"
#include "content/kit/street/Furniture.h"
#include "content/kit/street/Greenery.h"
#include "content/kit/street/ParkedVehicles.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Painter.h"

namespace kerbside {
namespace {

using Layer = Scenery::Layer;

constexpr float turntableRadius = 6.8f;
constexpr float yardRadius = 24;
/// The turntable's deck is at height 0, and the yard lies below it.
constexpr float yardLevel = -0.14f;

constexpr int bays = 5;
constexpr float bayWidth = 7;
constexpr float shedHeight = 7;
constexpr float shedDepth = 14;
constexpr Color brick = palette::walls[2];
/// The shed's front is straight behind the bus as the menu first shows it.
constexpr float shedBearing = 218;
constexpr float shedDistance = 25;

/// On the ground at a compass bearing from the turntable, facing it.
Pose Facing(float bearing, float distance) {
    return {Euler(0, bearing, 0) * Vec3(0, yardLevel, distance), Euler(0, bearing + 180, 0)};
}

/// A flat ring, in pieces that take the two colours in turn.
void Ring(MeshBuilder& mesh, float inner, float outer, float height, int pieces, Color even, Color odd) {
    for (int piece = 0; piece < pieces; ++piece) {
        const Quat from = Euler(0, 360.0f * piece / pieces, 0), to = Euler(0, 360.0f * (piece + 1) / pieces, 0);
        const Vec3 near(0, height, inner), far(0, height, outer);
        mesh.Quad(from * far, to * far, to * near, from * near, piece % 2 == 0 ? even : odd);
    }
}

/// The gloom under a bus, which the sun's shadow alone does not give.
MeshPtr ContactShade() {
    constexpr int sides = 24;
    const auto corner = [](float x, float z, float alpha) {
        return MeshBuilder::MakeVertex({x, 0.015f, z}, axis::up, palette::charcoal.WithAlpha(alpha));
    };
    MeshBuilder mesh;
    for (int side = 0; side < sides; ++side) {
        const float from = 2 * pi * side / sides, to = 2 * pi * (side + 1) / sides;
        mesh.Add({corner(0, 0, 0.85f), corner(2.7f * std::sin(from), 6.2f * std::cos(from), 0),
                  corner(2.7f * std::sin(to), 6.2f * std::cos(to), 0)},
                 {0, 1, 2});
    }
    return mesh.Build();
}

void Ground(Sketch& sketch) {
    MeshBuilder& mesh = sketch.mesh;
    const Color deck = Color::Hex(0xb4bfd0), apron = Color::Hex(0x6b7385);
    const float rim = turntableRadius - 0.45f;
    Ring(mesh, 0, rim - 0.7f, 0, 48, deck, deck);
    Ring(mesh, rim - 0.7f, rim - 0.55f, 0, 48, palette::white, palette::white);
    Ring(mesh, rim - 0.55f, rim, 0, 48, palette::steel, palette::steel);
    Ring(mesh, rim, turntableRadius, 0, 48, palette::yellow, palette::charcoal);
    mesh.Cylinder({0, yardLevel, 0}, {0, -0.01f, 0}, turntableRadius, palette::slate, 48);

    Ring(mesh, turntableRadius - 0.1f, 8.6f, yardLevel, 48, apron, apron);
    Ring(mesh, 8.6f, 8.8f, yardLevel, 48, palette::marking, apron);
    Ring(mesh, 8.8f, yardRadius, yardLevel, 48, apron, apron);
    Ring(mesh, yardRadius, yardRadius + 6, yardLevel, 48, palette::pavement, palette::pavement.Shaded(0.97f));
    Ring(mesh, yardRadius + 6, 300, yardLevel, 48, palette::grass, palette::grass);
}

/// A gabled bay of the shed, with its front at z = 0. A coach looks out of an open one.
void Bay(Sketch& sketch, int index) {
    MeshBuilder& mesh = sketch.mesh;
    const float half = bayWidth / 2, doorHeight = 4.8f, doorWidth = 5;
    mesh.Mirrored([&] {
        mesh.Block({half - 0.5f, 0, -shedDepth / 2}, {1, doorHeight, shedDepth}, brick);
        mesh.Block({half - 0.3f, 0, 0.1f}, {0.6f, shedHeight, 0.4f}, palette::cream);
        mesh.Block({doorWidth / 2, 0, 0.6f}, {0.28f, 1.1f, 0.28f}, palette::yellow);
    });
    mesh.Block({0, doorHeight, -shedDepth / 2}, {bayWidth, shedHeight - doorHeight, shedDepth}, brick);
    mesh.Block({0, 0, -shedDepth + 0.5f}, {bayWidth, doorHeight, 1}, palette::charcoal);
    mesh.Panel({0, 0.01f, -shedDepth / 2}, {bayWidth, shedDepth}, axis::up, palette::slate);
    mesh.Box({0, doorHeight + 0.2f, 0.05f}, {doorWidth + 0.8f, 0.4f, 0.3f}, palette::cream);
    mesh.Box({0, shedHeight, 0.1f}, {bayWidth, 0.3f, 0.6f}, palette::cream);
    mesh.Prism({{-half, shedHeight}, {0, shedHeight + 1.9f}, {half, shedHeight}}, -shedDepth, 0, brick);
    mesh.Mirrored([&] {
        const Vec2 eave(half + 0.1f, shedHeight), ridge(0, shedHeight + 1.9f), lift(0, 0.3f);
        mesh.Prism({eave, ridge, ridge + lift, eave + lift}, -shedDepth, 0.5f, palette::roofs[3]);
        mesh.Panel({half - 0.6f, 0.02f, 4}, {0.16f, 7}, axis::up, palette::yellow);
    });
    mesh.Disc({0, shedHeight + 0.85f, 0.03f}, 0.55f, axis::forward, palette::cream, 16);
    mesh.Disc({0, shedHeight + 0.85f, 0.06f}, 0.4f, axis::forward, Surface(palette::glass).Glossy(), 16);

    if (index % 2 == 0 && index != bays / 2) return sketch.Put({0, 0, -3.5f}, 0, models::Coach);
    constexpr int slats = 8;
    for (int slat = 0; slat < slats; ++slat) {
        const Color color = slat == 5 ? palette::glass : palette::teal.Shaded(slat % 2 == 0 ? 1 : 0.92f);
        mesh.Block({0, slat * doorHeight / slats, -0.4f}, {doorWidth, doorHeight / slats - 0.03f, 0.1f}, color);
    }
    mesh.Block({0, 0, -0.6f}, {doorWidth, doorHeight, 0.1f}, palette::charcoal);
}

void Shed(Sketch& sketch) {
    constexpr int middleBay = bays / 2;
    for (int bay = 0; bay < bays; ++bay) {
        sketch.Put({(bay - middleBay) * bayWidth, 0, 0}, 0, [bay](Sketch& inner) { Bay(inner, bay); });
    }
}

void AddShedSign(Object& yard) {
    const Vec2 size(13.2f, 1.65f);
    const TexturePtr lettering = Painter::Paint(1024, 128, [](Painter& painter) {
        const Rect whole{Vec2(0), painter.Size()};
        painter.Fill(Color::Hex(0x1e3566));
        painter.Frame({whole.min + 7.0f, whole.max - 7.0f}, 5, palette::cream, 10);
        painter.Write("KERBSIDE BUS DEPOT", whole, {.size = 84, .weight = FontWeight::Black, .color = palette::yellow});
    });
    Object& sign = yard.AddChild("Sign");
    sign.SetWorldPose(Facing(shedBearing, shedDistance));
    sign.Add<MeshRenderer>(MeshBuilder().Panel({0, 6.1f, 0.45f}, size, axis::forward, Color::white).Build(),
                           materials::Copy(materials::Lit(), lettering));
}

bool IsBehindShed(float bearing) {
    return std::abs(DeltaAngle(bearing, shedBearing)) < 40;
}

void PlaceTown(Scenery& scenery) {
    using Building = void (*)(Sketch&, Vec2);
    const std::array<Building, 4> neighbours{models::Shop, models::TownHouse, models::Shop, models::Flats};
    constexpr int plots = 18;
    for (int plot = 0; plot < plots; ++plot) {
        const float bearing = shedBearing + 360.0f * (plot + 0.5f) / plots;
        const Building tower = plot % 3 == 0 ? models::Flats : models::Tower;
        scenery.Place(
            Facing(bearing + 4, 150),
            [tower](Sketch& sketch) {
                tower(sketch, {20, 18});
            },
            Layer::Distant);
        if (IsBehindShed(bearing)) continue;
        const Building building = neighbours[plot % neighbours.size()];
        scenery.Place(Facing(bearing, 48), [building](Sketch& sketch) { building(sketch, {14, 12}); });
        scenery.Place(Facing(bearing - 5, 32), plot % 3 == 0 ? models::BrightTree : models::Tree);
        scenery.Place(Facing(bearing + 5, 33), models::Tree);
        scenery.Place(Facing(bearing, 25), plot % 2 == 0 ? models::StreetLamp : models::Bench);
        scenery.Place(Facing(bearing - 7, 25.5f), models::Planter);
        scenery.Place(Facing(bearing + 6, 30.5f), models::Bush);
    }
}

void PlaceClutter(Scenery& scenery) {
    for (const float bearing : {148.0f, 156.0f, 164.0f, 275.0f, 283.0f}) {
        scenery.Place(Facing(bearing, 10), models::TrafficCone);
    }
    for (const float bearing : {186.0f, 188.5f, 251.0f}) scenery.Place(Facing(bearing, 21), models::Barrel);
}

}  // namespace

Object& BuildDepotYard() {
    Scenery scenery(7, {});
    scenery.Place({}, Ground, Layer::Flat);
    scenery.Place(Facing(shedBearing, shedDistance), Shed);
    PlaceTown(scenery);
    PlaceClutter(scenery);

    Object& yard = Object::Create("Environment");
    scenery.Finish(yard);
    AddShedSign(yard);
    yard.AddChild("Shade").Add<MeshRenderer>(ContactShade(), materials::Ghost());
    return yard;
}

}  // namespace kerbside
