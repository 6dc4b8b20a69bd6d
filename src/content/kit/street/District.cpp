#include "content/kit/street/District.h"

#include "content/kit/Palette.h"
#include "content/kit/street/Buildings.h"
#include "content/kit/street/Greenery.h"
#include "content/kit/street/Path.h"

namespace kerbside {
namespace {

using namespace models;

std::map<District, DistrictStyle> MakeStyles() {
    const Plot hill{Hill, {130, 110}, 3};
    const Plot mountain{Mountain, {130, 130}, 2};
    const Plot skyline{Skyline, {56, 56}, 2};
    const Plot park{Park, {24, 20}};
    const Plot grove{Grove, {17, 17}, 2};
    const Plot cottage{Cottage, {11, 11}, 3};
    const Plot flats{Flats, {17, 14}, 2};
    const Plot shop{Shop, {10, 11}, 4, true};
    const Plot wideShop{Shop, {13, 11}, 3, true};
    const Plot house{House, {15, 16}, 6};
    const Plot hall{TownHall, {24, 19}};
    const Plot fuel{FuelStation, {21, 17}};
    const Plot tower{Tower, {18, 18}, 5, true};
    const Plot warehouse{Warehouse, {21, 18}, 4};
    const Plot containers{ContainerYard, {15, 15}, 4};
    const Plot tanks{TankFarm, {17, 15}, 2};
    const Plot field{Field, {24, 22}, 5};
    const Plot pines{PineWood, {18, 13}, 8};
    const Plot palms{PalmGrove, {15, 14}, 4};
    const Plot marina{Marina, {26, 24}, 3};
    const Plot townHouse{TownHouse, {8, 10}, 16, true};
    return {
        {District::suburb,
         {{house, {House, {14, 15}, 8}, park, grove},
          {cottage, grove},
          {hill},
          Tree,
          Fence::Hedge,
          palette::grass,
          false}},
        {District::highStreet,
         {{shop, shop, wideShop, wideShop, flats, park, fuel},
          {cottage, flats, grove},
          {hill, skyline},
          Tree,
          Fence::Hedge,
          palette::grass,
          true}},
        {District::oldTown,
         {{townHouse, {TownHouse, {7, 10}, 12, true}, shop, park, hall},
          {cottage, cottage, grove},
          {hill, mountain},
          BrightTree,
          Fence::Wall,
          palette::grass,
          true}},
        {District::downtown,
         {{tower, {Tower, {16, 16}, 4, true}, flats, wideShop, park, park},
          {tower, flats, grove},
          {skyline},
          Poplar,
          Fence::Hedge,
          palette::grass,
          true}},
        {District::docks,
         {{warehouse, warehouse, containers, containers, tanks, marina, fuel},
          {warehouse, containers, tanks},
          {skyline, hill},
          Poplar,
          Fence::Wall,
          Lerp(palette::grass, palette::pavement, 0.55f),
          false}},
        {District::farmland,
         {{field, field, grove, {Farm, {20, 17}, 3}, {Windmill, {13, 12}}, {House, {15, 16}, 2}},
          {field, grove},
          {hill},
          Poplar,
          Fence::Rails,
          palette::grass.Shaded(1.05f),
          false}},
        {District::forest,
         {{pines, grove, {House, {15, 16}}},
          {pines, grove},
          {mountain, mountain, hill},
          Pine,
          Fence::Rails,
          Lerp(palette::grass, palette::leaves[0], 0.5f),
          false}},
        {District::seaside,
         {{palms, marina, shop, flats, {Lido, {17, 15}, 2}, {TownHouse, {8, 10}, 3, true}},
          {palms, cottage},
          {hill},
          Palm,
          Fence::Wall,
          palette::sand,
          true}},
    };
}

/// A solid strip with sides, a top and ends.
void DrawStrip(Scenery& scenery, const Path& path, Vec2 size, Color side, Color top) {
    constexpr auto layer = Scenery::Layer::Standing;
    scenery.Sweep(path, {{0, 0}, {0, size.y}}, side, layer);
    scenery.Sweep(path, {{0, size.y}, {size.x, size.y}}, scenery.Top(top), layer);
    scenery.Sweep(path, {{size.x, size.y}, {size.x, 0}}, side, layer);
    for (const Pose& end : {Turned(path.At(0, size.x / 2), 180), path.At(path.Length(), size.x / 2)}) {
        scenery.Place(end, [&](Sketch& sketch) { sketch.mesh.Panel({0, size.y / 2, 0}, size, axis::forward, side); });
    }
}

void DrawRails(Scenery& scenery, const Path& path) {
    constexpr float postSpacing = 4;
    for (const float y : {0.45f, 0.9f}) {
        scenery.Sweep(path, {{0.1f, y}, {0.1f, y + 0.18f}, {0.2f, y}}, palette::wood, Scenery::Layer::Standing);
    }
    const int posts = static_cast<int>(path.Length() / postSpacing) + 1;
    for (int post = 0; post < posts; ++post) {
        scenery.Place(path.At(path.Length() * post / posts, 0.15f), [](Sketch& sketch) {
            sketch.mesh.Block(Vec3(0), {0.2f, 1.25f, 0.2f}, palette::bark);
        });
    }
}

}  // namespace

const DistrictStyle& StyleOf(District district) {
    static const std::map<District, DistrictStyle> styles = MakeStyles();
    return styles.at(district);
}

const Plot& PickPlot(const std::vector<Plot>& plots, Random& random) {
    int total = 0;
    for (const Plot& plot : plots) total += plot.weight;
    int left = random.Int(0, total);
    for (const Plot& plot : plots) {
        left -= plot.weight;
        if (left < 0) return plot;
    }
    Fail("cannot pick a plot from an empty list");
}

void DrawFence(Scenery& scenery, const Path& path, Fence fence) {
    switch (fence) {
        case Fence::Hedge: return DrawStrip(scenery, path, {0.8f, 1.05f}, palette::leaves[2], palette::leaves[0]);
        case Fence::Wall:
            return DrawStrip(scenery, path, {0.4f, 0.95f}, palette::walls[0].Shaded(0.92f), palette::kerb);
        case Fence::Rails: return DrawRails(scenery, path);
    }
}

}  // namespace kerbside
