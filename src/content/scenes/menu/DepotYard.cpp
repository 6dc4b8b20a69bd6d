#include "content/scenes/menu/DepotYard.h"

#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/kit/street/Buildings.h"
#include "content/kit/street/Furniture.h"
#include "content/kit/street/Greenery.h"
#include "content/kit/street/ParkedVehicles.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Painter.h"
#include "game/shell/DeviceSpecManager.h"
#include "game/shell/DisableAnimatorOnLowDevice.h"
#include "game/shell/EnableMode.h"

namespace kerbside {
namespace {

using Layer = Scenery::Layer;

constexpr float turntableRadius = 6.8f;
constexpr float yardRadius = 24;
/// The turntable's deck is at height 0, and the yard lies below it.
constexpr float yardLevel = -0.14f;

constexpr int bays = 5;
constexpr int middleBay = bays / 2;
constexpr float bayWidth = 7;
constexpr float shedHeight = 7;
constexpr float shedDepth = 14;
constexpr float doorHeight = 4.8f, doorWidth = 5;
constexpr Color brick = palette::walls[2];
/// The depot's own colours, on its sign and its flag.
constexpr Color depotBlue = Color::Hex(0x1e3566), depotYellow = palette::yellow;
/// The shed's front is straight behind the bus as the menu first shows it.
constexpr float shedBearing = 218;
constexpr float shedDistance = 25;
/// The time that a ripple takes to run along the flag.
constexpr Seconds wavePeriod = 1.2s;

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

/// Where a coach looks out of the shed.
bool IsOpenBay(int index) {
    return index % 2 == 0 && index != middleBay;
}

/// The middle of a bay's front, in the shed's own space.
Vec3 BayFront(int index) {
    return {static_cast<float>(index - middleBay) * bayWidth, 0, 0};
}

/// A shut door in the opening of a bay whose front is at z = 0.
void RollerDoor(Sketch& sketch) {
    constexpr int slats = 8;
    for (int slat = 0; slat < slats; ++slat) {
        const Color color = slat == 5 ? palette::glass : palette::teal.Shaded(slat % 2 == 0 ? 1 : 0.92f);
        sketch.mesh.Block({0, slat * doorHeight / slats, -0.4f}, {doorWidth, doorHeight / slats - 0.03f, 0.1f}, color);
    }
    sketch.mesh.Block({0, 0, -0.6f}, {doorWidth, doorHeight, 0.1f}, palette::charcoal);
}

/// A gabled bay of the shed, with its front at z = 0.
void Bay(Sketch& sketch, int index) {
    MeshBuilder& mesh = sketch.mesh;
    const float half = bayWidth / 2;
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

    // What stands in an open bay depends on the device.
    if (!IsOpenBay(index)) RollerDoor(sketch);
}

void Shed(Sketch& sketch) {
    for (int bay = 0; bay < bays; ++bay) {
        sketch.Put(BayFront(bay), 0, [bay](Sketch& inner) { Bay(inner, bay); });
    }
}

/// Puts a model in each open bay of the shed, all in a child of the yard that can be switched on and off alone.
Object& FillOpenBays(Object& yard, std::string name, std::uint64_t seed, const Model& model) {
    Scenery scenery(seed, {});
    scenery.Place(Facing(shedBearing, shedDistance), [&model](Sketch& sketch) {
        for (int bay = 0; bay < bays; ++bay) {
            if (IsOpenBay(bay)) sketch.Put(BayFront(bay), 0, model);
        }
    });
    Object& contents = yard.AddChild(std::move(name));
    scenery.Finish(contents);
    return contents;
}

/// Coaches in the open bays where the device can afford them, which come on shortly after the start; a weak one
/// sees those doors shut instead.
void FillBaysByTier(Object& yard) {
    Object& coaches = FillOpenBays(yard, "ParkedCoaches", 3, [](Sketch& sketch) {
        sketch.Put({0, 0, -3.5f}, 0, models::Coach);
    });
    coaches.SetActive(false);
    Object::Create("DeviceSpecManager").Add<DeviceSpecManager>().objsToTurnOn = {coaches};
    FillOpenBays(yard, "ShutDoors", 0, RollerDoor).Add<EnableMode>();
}

/// A flag that flies from the ridge of the end bay. Where the device can afford it, it waves in the wind; elsewhere
/// it stays as the scene leaves it, caught in one gust.
void AddFlag(Object& yard) {
    constexpr int strips = 6;
    constexpr float stripLength = 0.42f, flagHeight = 1.5f, poleHeight = 3.4f;
    constexpr float ridge = shedHeight + 2.2f;
    Object& pole = yard.AddChild("Flag");
    pole.SetWorldPose(Facing(shedBearing, shedDistance) * Pose{BayFront(0) + Vec3(0, ridge, -0.6f)});
    pole.Add<MeshRenderer>(MeshBuilder()
                               .Cylinder(Vec3(0), {0, poleHeight, 0}, 0.07f, palette::white, 6)
                               .Disc({0, poleHeight + 0.05f, 0}, 0.12f, axis::up, palette::yellow, 6)
                               .Build(),
                           materials::Lit());

    // Each strip is hinged at the middle of the end of the one before it, so that their turns add up to a ripple.
    MeshBuilder cloth;
    const float band = flagHeight / 3;
    for (int part = 0; part < 3; ++part) {
        const Color color = part == 1 ? depotYellow : depotBlue;
        // A little longer than its place, so that no gap opens at the joints as the strips turn.
        cloth.Box({stripLength / 2, band * (1 - part), 0}, {stripLength + 0.08f, band, 0.03f}, color);
    }
    const MeshPtr strip = cloth.Build();
    std::vector<Ref<Object>> chain;
    Object* holder = &pole.AddChild("Cloth", {0, poleHeight - flagHeight / 2, 0});
    for (int index = 0; index < strips; ++index) {
        holder = &holder->AddChild("Strip", {index == 0 ? 0.07f : stripLength, 0, 0});
        holder->Add<MeshRenderer>(strip, materials::Lit());
        chain.push_back(*holder);
    }

    const auto ripple = [chain](float seconds) {
        for (std::size_t index = 0; index < chain.size(); ++index) {
            const float phase = 2 * pi * seconds / wavePeriod.count() - 0.9f * static_cast<float>(index);
            const float swing = index == 0 ? 0.4f : 1;
            chain[index]->SetLocalRotation(Euler(0, 16 * swing * std::sin(phase), 3 * swing * std::cos(phase)));
        }
    };
    ripple(0.3f);
    Animator& animator = pole.Add<Animator>();
    animator.AddLoop("wave", wavePeriod).Drive(ripple);
    animator.SetEnabled(false);
    pole.Add<DisableAnimatorOnLowDevice>();
}

void AddShedSign(Object& yard) {
    const Vec2 size(13.2f, 1.65f);
    const TexturePtr lettering = Painter::Paint(1024, 128, [](Painter& painter) {
        const Rect whole{Vec2(0), painter.Size()};
        painter.Fill(depotBlue);
        painter.Frame({whole.min + 7.0f, whole.max - 7.0f}, 5, palette::cream, 10);
        painter.Write("KERBSIDE BUS DEPOT", whole, {.size = 84, .weight = FontWeight::Black, .color = depotYellow});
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
    FillBaysByTier(yard);
    AddFlag(yard);
    yard.AddChild("Shade").Add<MeshRenderer>(ContactShade(), materials::Ghost());
    return yard;
}

}  // namespace kerbside
