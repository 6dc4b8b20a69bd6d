/*
 * Models a small island of scenery for each of six modes, sets a bus on it and turns the result
 * into a still picture for the interface. AddDiorama looks the mode up in a table of scenery
 * function, bus and seed, has PictureOf render it on first use, and keeps the texture for later
 * calls. The scenery functions share one layout, with a road or track along Z and the tall pieces
 * behind it, so the constants below tie them together.
 */
#include "content/scenes/shell/Dioramas.h"

#include <map>

#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/kit/street/Buildings.h"
#include "content/kit/street/Furniture.h"
#include "content/kit/street/Greenery.h"
#include "content/kit/street/ParkedVehicles.h"
#include "content/templates/bus/Bus.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Portrait.h"
#include "engine/ui/Widgets.h"

namespace kerbside {
namespace {

// The bus stands at the origin facing +Z and is seen from its front right, so tall things belong at negative X.
constexpr float islandLength = 22;
constexpr float islandNear = 5.5f;
// The far side is deeper to make room for scenery. The road reaches 4 to either side of zero,
// which leaves 1.5 in front of it and 6.5 behind.
constexpr float islandFar = -10.5f;
constexpr float roadMiddle = 0;
constexpr float roadWidth = 8;
constexpr float backRow = -7.5f;

void Island(Sketch& sketch, Color top) {
    const float middle = (islandNear + islandFar) / 2;
    const float width = islandNear - islandFar;
    // The top of this slab lies at -0.05, just under the road surface at 0, so the road shows
    // without the two fighting for the same plane. The earth below is slightly smaller and reaches
    // up into the slab, which leaves no gap.
    sketch.mesh.RoundedBox({middle, -0.35f, 0}, {width, 0.6f, islandLength}, 0.25f, top);
    sketch.mesh.RoundedBox({middle, -1.1f, 0}, {width - 0.5f, 1.4f, islandLength - 0.5f}, 0.4f, palette::bark);
}

void RoadPiece(Sketch& sketch, float length) {
    sketch.mesh.Box({roadMiddle, -0.2f, 0}, {roadWidth, 0.4f, length}, palette::asphalt);
    // Dashes of 1.6 repeat every 3.2, so gaps and dashes are equally long. On a road of 22.1 the
    // centres run from -9.55 to 9.65, which makes seven dashes.
    for (float z = 1.5f - length / 2; z < length / 2; z += 3.2f) {
        sketch.mesh.Box({roadMiddle, 0, z}, {0.25f, 0.04f, 1.6f}, palette::marking);
    }
    sketch.mesh.Mirrored([&] { sketch.mesh.Box({roadWidth / 2, 0, 0}, {0.5f, 0.36f, length}, palette::kerb); });
}

void Street(Sketch& sketch, Color ground) {
    Island(sketch, ground);
    // The extra 0.1 lets the road stand out by 0.05 at each end, so its end faces do not coincide
    // with the island's.
    RoadPiece(sketch, islandLength + 0.1f);
}

/// A building, shrunk to stand behind the road.
void PutBehind(Sketch& sketch, float z, float scale, void (*building)(Sketch&, Vec2), Vec2 plot) {
    // The quarter turn brings the plot's second measure across the island, and the plot is given
    // before scaling. A plot of 10 by 10 at 0.55 covers 5.5, from -10.25 to -4.75, which fits
    // between the island's far edge at -10.5 and the kerb. Check a new plot or scale against both
    // limits.
    sketch.mesh.At({{backRow, 0, z}, Euler(0, 90, 0)}, Vec3(scale), [&] { building(sketch, plot); });
}

void Suburb(Sketch& sketch) {
    Street(sketch, palette::grass);
    PutBehind(sketch, -5.5f, 0.55f, models::Cottage, {10, 10});
    PutBehind(sketch, 1, 0.55f, models::Shop, {10, 10});
    sketch.Put({backRow, 0, 7.5f}, 0, models::Tree);
    sketch.Put({-5.2f, 0, 9.8f}, 0, models::Bush);
    sketch.Put({4.9f, 0, -8.5f}, 0, models::Hydrant);
}

void Roadworks(Sketch& sketch) {
    Street(sketch, palette::pavement);
    PutBehind(sketch, -5, 0.42f, models::ContainerYard, {20, 14});
    sketch.Put({backRow, 0, 5}, 20, models::Digger);
    sketch.Put({-2, 0, 9}, 0, models::Barrier);
    sketch.Put({-2.4f, 0, 6.5f}, 0, models::Barrel);
    for (const float z : {-9.0f, -5.5f, -2.0f, 1.5f, 5.0f, 8.5f}) {
        sketch.mesh.At({{4.9f, 0, z}}, Vec3(1.5f), [&] { models::TrafficCone(sketch); });
    }
    sketch.Put({-4.8f, 0, 9.5f}, 40, models::WarningSign);
}

void Trail(Sketch& sketch) {
    Island(sketch, palette::grass);
    sketch.mesh.Box({1, -0.2f, 0}, {6, 0.4f, islandLength + 0.1f}, palette::dirt);
    sketch.mesh.Cone({-6.5f, -0.1f, -5.5f}, {-6.5f, 6.4f, -5.5f}, 4.2f, 1.3f, palette::rock, 6);
    // The snow cap starts at the height and radius where the rock below ends, so the two cones
    // read as one peak. Change both together.
    sketch.mesh.Cone({-6.5f, 6.4f, -5.5f}, {-6.5f, 9, -5.5f}, 1.3f, 0, palette::snow, 6);
    sketch.mesh.Cone({-7, -0.1f, -0.5f}, {-7, 6, -0.5f}, 3.4f, 0, palette::rock.Shaded(1.1f), 5);
    for (const Vec3 place : {Vec3(-8, 0, 4.5f), Vec3(-5, 0, 7.5f), Vec3(-8.3f, 0, 9)}) {
        sketch.mesh.At({place}, Vec3(0.75f), [&] { models::Pine(sketch); });
    }
    for (const Vec3 place : {Vec3(4.6f, 0.2f, 8.5f), Vec3(4.6f, 0.2f, -8.5f), Vec3(-2.8f, 0.2f, 9.5f)}) {
        sketch.mesh.Lump(place, {0.9f, 0.8f, 1.1f}, palette::rock, sketch.Seed());
    }
}

void TrafficLight(Sketch& sketch) {
    sketch.mesh.Cylinder({0, 0, 0}, {0, 4, 0}, 0.14f, palette::slate);
    sketch.mesh.RoundedBox({0, 5, 0}, {1.1f, 2.8f, 0.8f}, 0.2f, palette::charcoal);
    float height = 5.85f;
    for (const Color lamp : {palette::red, palette::yellow, palette::green}) {
        sketch.mesh.Sphere({0, height, 0.3f}, Vec3(0.36f), lamp, 10);
        height -= 0.85f;
    }
}

void City(Sketch& sketch) {
    Street(sketch, palette::pavement);
    PutBehind(sketch, -7, 0.42f, models::Flats, {15, 12});
    PutBehind(sketch, -0.5f, 0.5f, models::Shop, {11, 11});
    PutBehind(sketch, 4.6f, 0.5f, models::TownHouse, {8, 11});
    sketch.Put({-2, 0, 8}, 180, models::Car);
    sketch.Put({2, 0, -8.6f}, 0, models::Car);
    sketch.Put({-5, 0, 9.8f}, 45, TrafficLight);
}

void DrawingBoard(Sketch& sketch) {
    Island(sketch, palette::blue);
    // Five lines, from -8.8 to 8.8. The limit of 9 leaves room for rounding in the repeated
    // addition. Their tops at -0.03 lie above the board but below the road, which therefore covers
    // them.
    for (float z = -8.8f; z < 9; z += 4.4f) {
        sketch.mesh.Box({(islandNear + islandFar) / 2, -0.05f, z}, {islandNear - islandFar - 0.6f, 0.04f, 0.12f},
                        palette::white);
    }
    for (const float x : {-7.5f, -4.5f, -1.5f, 1.5f, 4.5f}) {
        sketch.mesh.Box({x, -0.05f, 0}, {0.12f, 0.04f, islandLength - 0.6f}, palette::white);
    }
    sketch.Put({0, 0, -3}, 0, [](Sketch& piece) { RoadPiece(piece, 16); });
    sketch.mesh.At({{-3, 3.2f, 9}, Euler(-12, 8, -14)}, [&] { RoadPiece(sketch, 5); });
    sketch.Put({backRow, 0, -7}, 0, models::BrightTree);
    sketch.mesh.At({{backRow, 1.6f, 0}, Euler(0, 90, 8)}, Vec3(0.55f), [&] { models::Cottage(sketch, {10, 10}); });
}

void Die(Sketch& sketch, const Pose& pose, float size, Color body, Color pips) {
    // Pips go only on the three faces that can turn towards the camera, which looks from +Z and +X
    // and from above. A die turned much further would show blank sides.
    const std::pair<Vec3, std::vector<Vec2>> faces[]{
        {axis::up, {{0, 0}}},
        {axis::forward, {{-1, -1}, {0, 0}, {1, 1}}},
        {axis::right, {{-1, -1}, {-1, 1}, {0, 0}, {1, -1}, {1, 1}}},
    };
    sketch.mesh.At(pose, Vec3(size), [&] {
        sketch.mesh.RoundedBox(Vec3(0), Vec3(1), 0.12f, body, 3);
        for (const auto& [normal, spots] : faces) {
            // Moving the components round by one gives a perpendicular direction only because each
            // normal lies along an axis: up, (0, 1, 0), becomes (1, 0, 0). A slanted normal would
            // not work here.
            const Vec3 across(normal.y, normal.z, normal.x);
            const Vec3 along = glm::cross(normal, across);
            for (const Vec2 spot : spots) {
                // The face lies at 0.5, so 0.505 lifts the pip just clear of it.
                sketch.mesh.Disc(normal * 0.505f + (across * spot.x + along * spot.y) * 0.24f, 0.09f, normal, pips, 16);
            }
        }
    });
}

void Lottery(Sketch& sketch) {
    Street(sketch, palette::sand);
    Die(sketch, {{backRow, 5, -3}, Euler(12, 15, -14)}, 4.6f, palette::white, palette::charcoal);
    Die(sketch, {{backRow + 0.5f, 2.4f, 4}, Euler(-8, -12, -6)}, 3.8f, palette::red, palette::white);
    sketch.Put({-8.5f, 0, 9}, 0, models::Palm);
    sketch.Put({-5.5f, 0, -9.5f}, 90, models::Palm);
}

struct Diorama {
    void (*scenery)(Sketch&);
    int bus;
    std::uint64_t seed;
};

// A mode needs an entry here before it can be passed to AddDiorama, whose lookup throws for a
// missing one.
const std::map<Modes, Diorama> dioramas{
    {Modes::easy, {Suburb, 0, 3}},   {Modes::hard, {Roadworks, 1, 2}},
    {Modes::offroad, {Trail, 4, 1}}, {Modes::userCreative, {DrawingBoard, 2, 1}},
    {Modes::traffic, {City, 5, 4}},  {Modes::randomMaps, {Lottery, 3, 1}},
};

TexturePtr PictureOf(const Diorama& diorama) {
    const Template subject = [diorama](Object& island) {
        island.Add<MeshRenderer>(MeshOf(diorama.scenery, diorama.seed), materials::Lit());
        Object& bus = island.AddChild("Bus");
        BuildBus(bus, diorama.bus);
        // This puts the bus in the near lane, which runs from 0 to 4, so scenery has to leave that
        // stretch free.
        bus.SetLocalPosition({1.9f, 0, 1.5f});
    };
    return Portrait(subject, {.width = 820, .height = 480, .yaw = 238, .pitch = 17, .zoom = 0.98f});
}

}  // namespace

void AddDiorama(Object& parent, const Place& place, Modes mode) {
    // Kept for the whole run, so a mode is rendered once and its picture is shared by the shop,
    // the title card and the loading screen. The picture is 820 by 480 and keeps its shape: in a
    // shop cell of 172 by 124 it comes out 172 wide and about 101 high.
    static std::map<Modes, TexturePtr> pictures;
    TexturePtr& picture = pictures[mode];
    if (!picture) picture = PictureOf(dioramas.at(mode));
    ui::AddImage(parent, "Diorama", place, picture).keepAspect = true;
}

}  // namespace kerbside
