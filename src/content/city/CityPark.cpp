/*
 * Fills one block with a lake, gravel paths, a bandstand and planting, all placed relative to the
 * block's middle. One quarter is described and repeated at four turns, and plants are left out
 * where the town's ground is taken. Benches and lamps are placed without that check.
 */
#include "content/city/CityPark.h"

#include "content/city/CityGrid.h"
#include "content/kit/Palette.h"
#include "content/kit/street/Furniture.h"
#include "content/kit/street/Greenery.h"
#include "content/kit/street/ParkedVehicles.h"
#include "content/levels/LevelSite.h"

namespace kerbside {
namespace {

constexpr float side = grid::spacing - 2 * (roads::halfWidth + roads::pavementWidth);
constexpr float lakeRadius = 17;
constexpr float walkRadius = lakeRadius + 4;

void LakeAndPaths(Sketch& sketch) {
    const Color gravel = palette::cream.Shaded(0.96f);
    sketch.mesh.Panel({0, 0.02f, 0}, {4, side}, axis::up, gravel);
    sketch.mesh.Panel({0, 0.02f, 0}, {side, 4}, axis::up, gravel);
    sketch.mesh.Disc({0, 0.02f, 0}, walkRadius, axis::up, gravel, 20);
    // The lake lies 0.04 above the gravel disc and is 4 smaller in radius, which leaves a walk
    // around its edge.
    sketch.mesh.Disc({0, 0.06f, 0}, lakeRadius, axis::up, Surface(palette::water).Glossy(0.5f), 20);
}

/// On an island in the lake.
void Bandstand(Sketch& sketch) {
    constexpr int pillars = 6;
    MeshBuilder& mesh = sketch.mesh;
    mesh.Cylinder(Vec3(0), {0, 0.7f, 0}, 5.5f, palette::kerb, 8);
    for (int pillar = 0; pillar < pillars; ++pillar) {
        // Six pillars stand 60 degrees apart on the platform's top at 0.7, and their height of 4
        // reaches the rim of the roof at 4.7.
        mesh.Block(Euler(0, 360.0f * pillar / pillars, 0) * Vec3(0, 0.7f, 3.8f), {0.4f, 4, 0.4f},
                   Surface(palette::white).Glowing(0.6f));
    }
    mesh.Cone({0, 4.7f, 0}, {0, 7.6f, 0}, 5.4f, 0, palette::teal, pillars);
}

}  // namespace

void BuildCityPark(LevelSite& site, const Pose& middle) {
    Scenery& scenery = site.scenery;
    const auto plant = [&](const Pose& spot, const Model& model) {
        if (site.town.IsFree(spot, Vec2(4))) scenery.Place(spot, model);
    };
    scenery.Place(middle, LakeAndPaths, Scenery::Layer::Flat);
    scenery.Place(middle, Bandstand);
    scenery.Place(Turned(Moved(middle, {10, 0, -4}), 20), models::Boat);
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Pose quarter = Turned(middle, yaw);
        for (const Vec2 spot : {Vec2(8, 29), Vec2(20, 30), Vec2(29, 19), Vec2(30, 8), Vec2(26, 27), Vec2(14, 36),
                                Vec2(36, 14), Vec2(33, 32)}) {
            // The chance is drawn even where the spot is then refused, so later draws do not
            // depend on what is free.
            plant(Moved(quarter, {spot.x, 0, spot.y}), scenery.random.Chance(0.5f) ? models::BrightTree : models::Tree);
        }
        for (const float x : {-5.0f, 5.0f}) plant(Moved(quarter, {x, 0, side / 2 - 4}), models::FlowerBed);
        const auto lakeside = [&](float degrees) {
            // Goes out to the walk's edge at that angle, then turns about to face the lake.
            return Turned(Moved(Turned(quarter, degrees), {0, 0, walkRadius}), 180);
        };
        scenery.Place(lakeside(30), models::Bench);
        scenery.Place(lakeside(55), models::StreetLamp);
    }
    // Claimed last: any earlier, plant would find its spots taken.
    site.town.Claim(middle, Vec2(side));
}

}  // namespace kerbside
