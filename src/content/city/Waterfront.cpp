/*
 * Builds the coast along the south of the grid: bands of sand and water, three sights on piers,
 * palm groves and boats. Everything is measured from `shoreline`, a negative z, and the sea lies
 * towards smaller z. The sights are therefore modelled from their landward end at z = 0 out into
 * negative z, and `BuildWaterfront` only has to set them down near the water's edge. It also
 * claims the ground from the town, so the two do not build in one place.
 */
#include "content/city/Waterfront.h"

#include "content/city/CityGrid.h"
#include "content/kit/Palette.h"
#include "content/kit/street/Greenery.h"
#include "content/kit/street/ParkedVehicles.h"
#include "content/levels/LevelSite.h"

namespace kerbside {
namespace {

// The outer edge of the southernmost pavement, as a z.
constexpr float promenade = -(roads::halfWidth + roads::pavementWidth);
/// Further than any camera sees.
constexpr float seaReach = 420;

void DrawShore(LevelSite& site) {
    // Runs east from beyond the western end, so an offset to its right points out to sea: positive
    // offsets are water and negative ones are beach.
    const Path shore = Path(Turned({{-seaReach, 0, shoreline}}, 90)).Straight(grid::extent.x + 2 * seaReach);
    const auto band = [&](float from, float to, float height, Surface surface) {
        const Vec3 middle = shore.At(shore.Length() / 2, (from + to) / 2) * Vec3(0, height, 0);
        site.scenery.MeshAt(middle, Scenery::Layer::Flat).Panel(middle, {shore.Length(), to - from}, axis::up, surface);
    };
    // This offset is negative and leads back to the promenade, so the sand fills all the ground
    // between pavement and water.
    band(shoreline - promenade, 0, 0, palette::sand);
    band(0, 1.2f, 0.02f, palette::white);
    band(1.2f, 9, 0.02f, Surface(Lerp(palette::water, palette::white, 0.3f)).Glossy(0.4f));
    band(9, seaReach, 0.02f, Surface(palette::water.Shaded(0.9f)).Glossy(0.4f));
}

void Pier(Sketch& sketch, float width, float length) {
    sketch.mesh.Block({0, 0.7f, -length / 2}, {width, 0.35f, length}, palette::wood);
    // Posts stand 8 m apart from z = -2: a pier of 24 m has them at -2, -10 and -18.
    for (float z = -2; z > -length; z -= 8) {
        sketch.mesh.Mirrored([&] { sketch.mesh.Block({width / 2, 0, z}, {0.4f, 1.7f, 0.4f}, palette::bark); });
    }
}

void BigWheel(Sketch& sketch) {
    constexpr int cabins = 12;
    constexpr float radius = 14;
    // The rim's lowest point is 4.5 m up. A cabin's floor hangs 2.25 m below its rim point, which
    // leaves it above the deck, whose top is at 1.05 m.
    constexpr Vec3 hub{0, radius + 4.5f, -16};
    MeshBuilder& mesh = sketch.mesh;
    Pier(sketch, 24, 24);
    const auto rim = [&](int cabin) { return hub + Euler(0, 0, 360.0f * cabin / cabins) * (axis::up * radius); };
    for (int cabin = 0; cabin < cabins; ++cabin) {
        const Color color = palette::accents[cabin % palette::accents.size()];
        mesh.Beam(hub, rim(cabin), 0.25f, Surface(palette::white).Glowing(0.6f));
        // For the last cabin, `cabin + 1` is a full turn, the same place as cabin 0, so the rim
        // closes.
        mesh.Beam(rim(cabin), rim(cabin + 1), 0.45f, Surface(palette::pink).Glowing());
        mesh.Box(rim(cabin) - axis::up * 1.3f, {2.2f, 1.9f, 2}, Surface(color).Glowing(0.8f));
    }
    mesh.Mirrored([&] {
        for (const float z : {-2.0f, 2.0f}) mesh.Beam({8, 1, hub.z + z}, hub + Vec3(0, 0, z / 2), 0.7f, palette::white);
    });
    mesh.Cylinder(hub - axis::forward * 1.6f, hub + axis::forward * 1.6f, 1.3f, palette::red);
}

void Lighthouse(Sketch& sketch) {
    constexpr int stripes = 5;
    constexpr float stripe = 3.4f, pierLength = 22;
    MeshBuilder& mesh = sketch.mesh;
    Pier(sketch, 4, pierLength);
    const auto at = [](float height) { return Vec3(0, height, -pierLength - 3); };
    mesh.Lump(at(0), {7, 2.5f, 7}, palette::rock, sketch.Seed());
    for (int band = 0; band < stripes; ++band) {
        // Each band starts with the radius at which the one below ends: the first goes from 3.2 to
        // 2.92, the second from 2.92 to 2.64. Changing one number alone would leave a step in the
        // tower.
        mesh.Cone(at(band * stripe), at((band + 1) * stripe), 3.2f - 0.28f * band, 2.92f - 0.28f * band,
                  band % 2 == 0 ? palette::white : palette::red);
    }
    constexpr float top = stripes * stripe;
    mesh.Cylinder(at(top), at(top + 0.5f), 2.7f, palette::slate);
    mesh.Cylinder(at(top + 0.5f), at(top + 2.7f), 1.5f, Surface(palette::lamplight).Glowing());
    mesh.Cone(at(top + 2.7f), at(top + 4.6f), 2.1f, 0, palette::red);
}

/// Moored broadside on, at the end of a jetty.
void Freighter(Sketch& sketch) {
    MeshBuilder& mesh = sketch.mesh;
    Pier(sketch, 6, 17);
    // The hull is 10 m wide, so its near side is at z = -18, 1 m off the end of the jetty.
    mesh.At({{0, 0, -23}}, [&] {
        mesh.Prism({{-27, 0}, {-28, 5}, {31, 5}, {25, 0}}, -5, 5, palette::blue.Shaded(0.7f));
        mesh.Block({-21, 5, 0}, {9, 8, 9}, palette::white);
        mesh.Block({-21, 10.6f, 0}, {9.2f, 1.2f, 9.2f}, Surface(palette::glass).Glowing());
        mesh.Block({-23, 13, 0}, {2.6f, 3, 2.6f}, palette::red);
        // Gives six stacks, at x = -11 to 22, with 0.4 m between them.
        for (float x = -11; x < 24; x += 6.6f) {
            // Counts down to 0 inclusive, so no place stays empty: a draw of 2 stacks three
            // containers.
            for (int tier = sketch.random.Int(0, 3); tier >= 0; --tier) {
                mesh.Block({x, 5 + 2.5f * tier, 0}, {6.2f, 2.5f, 8}, sketch.random.Pick(palette::accents));
            }
        }
    });
}

}  // namespace

void BuildWaterfront(LevelSite& site) {
    Scenery& scenery = site.scenery;
    DrawShore(site);
    // The strip by the pavement is left to the town, which has its plazas and palms there.
    constexpr float strip = 9;
    // The middle lies half of `seaReach` beyond the strip, so the claim starts exactly at the
    // strip's outer edge, 9 m from the pavement.
    site.town.Claim({{grid::extent.x / 2, 0, promenade - strip - seaReach / 2}},
                    {grid::extent.x + 2 * seaReach, seaReach});

    int column = 0;
    for (const auto sight : {Lighthouse, BigWheel, Freighter}) {
        // The column is raised before use, so the sights stand at columns 1, 2 and 3. Each starts
        // 3 m up the beach, which joins its pier to the land.
        scenery.Place(Moved(grid::PoseOf({++column, 0}), {0, 0, shoreline + 3}), sight);
    }
    constexpr Vec2 grove{28, 10};
    // Takes one block more than the grid has at either end, so the beach does not stop bare at the
    // city's edge. With 5 columns of streets there are blocks 0 to 3, and this runs from -1 to 4.
    for (int block = -1; block < grid::columns; ++block) {
        const float x = grid::BlockAt({block, 0}).position.x;
        for (const float offset : {-16.0f, 16.0f}) {
            scenery.Place({{x + offset, 0, shoreline + grove.y}},
                          [&](Sketch& sand) { models::PalmGrove(sand, grove); });
        }
        scenery.Place(Turned({{x, 0, shoreline - 12}}, scenery.random.Float(0, 360)), models::Boat);
    }
}

}  // namespace kerbside
