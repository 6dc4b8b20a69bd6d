/*
 * Holds the look of each district in a table, and draws what depends on that look. The table is
 * built once, at the first request, and handed out by reference from then on. The plot lists in a
 * style are meant for a weighted draw, so a weight counts only against the rest of its own list.
 * Fences are swept along a path, either as a solid-looking strip with closed ends or as rails on
 * posts.
 */
#include "content/kit/street/District.h"

#include "content/kit/Palette.h"
#include "content/kit/street/Buildings.h"
#include "content/kit/street/Greenery.h"
#include "content/kit/street/Path.h"

namespace kerbside {
namespace {

using namespace models;

std::map<District, DistrictStyle> MakeStyles() {
    // Hills and mountains take their height from the first figure of their size, so a wider plot
    // is also a higher one: at 130, a hill rises 18 to 39 and a mountain 45 to 78.
    const Plot hill{.model = Hill, .size = {130, 110}, .weight = 3};
    const Plot mountain{.model = Mountain, .size = {130, 130}, .weight = 2};
    const Plot skyline{.model = Skyline, .size = {56, 56}, .weight = 2};
    const Plot park{.model = Park, .size = {24, 20}};
    const Plot grove{.model = Grove, .size = {17, 17}, .weight = 2};
    const Plot cottage{.model = Cottage, .size = {11, 11}, .weight = 3};
    const Plot flats{.model = Flats, .size = {17, 14}, .weight = 2};
    const Plot shop{.model = Shop, .size = {10, 11}, .weight = 4, .bordersPavement = true};
    const Plot wideShop{.model = Shop, .size = {13, 11}, .weight = 3, .bordersPavement = true};
    const Plot house{.model = House, .size = {15, 16}, .weight = 6};
    const Plot hall{.model = TownHall, .size = {24, 19}};
    const Plot fuel{.model = FuelStation, .size = {21, 17}};
    const Plot tower{.model = Tower, .size = {18, 18}, .weight = 5, .bordersPavement = true};
    const Plot warehouse{.model = Warehouse, .size = {21, 18}, .weight = 4};
    const Plot containers{.model = ContainerYard, .size = {15, 15}, .weight = 4};
    const Plot tanks{.model = TankFarm, .size = {17, 15}, .weight = 2};
    const Plot field{.model = Field, .size = {24, 22}, .weight = 5};
    const Plot pines{.model = PineWood, .size = {18, 13}, .weight = 8};
    const Plot palms{.model = PalmGrove, .size = {15, 14}, .weight = 4};
    const Plot marina{.model = Marina, .size = {26, 24}, .weight = 3};
    // A weight counts picks and not metres of street: one marina, 26 wide, takes up more than
    // three of these.
    const Plot townHouse{.model = TownHouse, .size = {8, 10}, .weight = 16, .bordersPavement = true};
    // Naming a plot twice in a list doubles its odds. On the high street the weights add up to 18,
    // and the four shop entries hold 4 + 4 + 3 + 3 = 14 of them. The same plot can be common in
    // one list and rare in another: a grove has 2 parts in 5 of the suburb's hinterland, but 2 in
    // 10 of the forest's.
    return {
        {District::suburb,
         {.frontage = {house, {.model = House, .size = {14, 15}, .weight = 8}, park, grove},
          .hinterland = {cottage, grove},
          .horizon = {hill},
          .tree = Tree,
          .fence = Fence::Hedge,
          .land = palette::grass,
          .urban = false}},
        {District::highStreet,
         {.frontage = {shop, shop, wideShop, wideShop, flats, park, fuel},
          .hinterland = {cottage, flats, grove},
          .horizon = {hill, skyline},
          .tree = Tree,
          .fence = Fence::Hedge,
          .land = palette::grass,
          .urban = true}},
        {District::oldTown,
         {.frontage = {townHouse,
                       {.model = TownHouse, .size = {7, 10}, .weight = 12, .bordersPavement = true},
                       shop,
                       park,
                       hall},
          .hinterland = {cottage, cottage, grove},
          .horizon = {hill, mountain},
          .tree = BrightTree,
          .fence = Fence::Wall,
          .land = palette::grass,
          .urban = true}},
        {District::downtown,
         {.frontage = {tower,
                       {.model = Tower, .size = {16, 16}, .weight = 4, .bordersPavement = true},
                       flats,
                       wideShop,
                       park,
                       park},
          .hinterland = {tower, flats, grove},
          .horizon = {skyline},
          .tree = Poplar,
          .fence = Fence::Hedge,
          .land = palette::grass,
          .urban = true}},
        {District::docks,
         {.frontage = {warehouse, warehouse, containers, containers, tanks, marina, fuel},
          .hinterland = {warehouse, containers, tanks},
          .horizon = {skyline, hill},
          .tree = Poplar,
          .fence = Fence::Wall,
          .land = Lerp(palette::grass, palette::pavement, 0.55f),
          .urban = false}},
        {District::farmland,
         {.frontage = {field,
                       field,
                       grove,
                       {.model = Farm, .size = {20, 17}, .weight = 3},
                       {.model = Windmill, .size = {13, 12}},
                       {.model = House, .size = {15, 16}, .weight = 2}},
          .hinterland = {field, grove},
          .horizon = {hill},
          .tree = Poplar,
          .fence = Fence::Rails,
          .land = palette::grass.Shaded(1.05f),
          .urban = false}},
        {District::forest,
         {.frontage = {pines, grove, {.model = House, .size = {15, 16}}},
          .hinterland = {pines, grove},
          .horizon = {mountain, mountain, hill},
          .tree = Pine,
          .fence = Fence::Rails,
          .land = Lerp(palette::grass, palette::leaves[0], 0.5f),
          .urban = false}},
        {District::seaside,
         {.frontage = {palms,
                       marina,
                       shop,
                       flats,
                       {.model = Lido, .size = {17, 15}, .weight = 2},
                       {.model = TownHouse, .size = {8, 10}, .weight = 3, .bordersPavement = true}},
          .hinterland = {palms, cottage},
          .horizon = {hill},
          .tree = Palm,
          .fence = Fence::Wall,
          .land = palette::sand,
          .urban = true}},
    };
}

/// A solid strip with sides, a top and ends.
void DrawStrip(Scenery& scenery, const Path& path, Vec2 size, Color side, Color top) {
    constexpr auto layer = Scenery::Layer::Standing;
    // `size` is width, then height. The three sweeps go round the section in one direction: up the
    // near side, across the top and down the far side. The underside is left out.
    scenery.Sweep(path, {{0, 0}, {0, size.y}}, side, layer);
    scenery.Sweep(path, {{0, size.y}, {size.x, size.y}}, scenery.Top(top), layer);
    scenery.Sweep(path, {{size.x, size.y}, {size.x, 0}}, side, layer);
    // Both caps sit in the middle of the strip's width. The pose at the start is turned round, so
    // that its cap faces back, away from the strip, as the one at the far end faces onward.
    for (const Pose& end : {Turned(path.At(0, size.x / 2), 180), path.At(path.Length(), size.x / 2)}) {
        scenery.Place(end, [&](Sketch& sketch) { sketch.mesh.Panel({0, size.y / 2, 0}, size, axis::forward, side); });
    }
}

void DrawRails(Scenery& scenery, const Path& path) {
    constexpr float postSpacing = 4;
    for (const float y : {0.45f, 0.9f}) {
        // A rail has two faces: one that rises by 0.18 on the near side, and one that slopes from
        // its top to the far edge.
        scenery.Sweep(path, {{0.1f, y}, {0.1f, y + 0.18f}, {0.2f, y}}, palette::wood, Scenery::Layer::Standing);
    }
    // Rounding down and adding one keeps the gaps under `postSpacing`: a path of 10 gets 3 posts,
    // at 0, 3.33 and 6.67. The far end gets none, as a path that carries on from there starts with
    // its own. An offset of 0.15 is the middle of the rails.
    const int posts = static_cast<int>(path.Length() / postSpacing) + 1;
    for (int post = 0; post < posts; ++post) {
        scenery.Place(path.At(path.Length() * post / posts, 0.15f), [](Sketch& sketch) {
            sketch.mesh.Block(Vec3(0), {0.2f, 1.25f, 0.2f}, palette::bark);
        });
    }
}

}  // namespace

const DistrictStyle& StyleOf(District district) {
    // Built on the first call and kept until the program ends, so the reference that is returned
    // stays valid. A district without an entry in the table makes `at` throw, so a new one must be
    // added there too.
    static const std::map<District, DistrictStyle> styles = MakeStyles();
    return styles.at(district);
}

// The result refers to an element of `plots`, so the list must outlive it and stay unchanged while
// it is in use.
const Plot& PickPlot(const std::vector<Plot>& plots, Random& random) {
    int total = 0;
    for (const Plot& plot : plots) total += plot.weight;
    // Walks through the list, taking off weights until the number drops below zero. With weights
    // of 3 and 1, a draw of 0, 1 or 2 picks the first plot and 3 the second.
    int left = random.Int(0, total);
    for (const Plot& plot : plots) {
        left -= plot.weight;
        if (left < 0) return plot;
    }
    // An empty list skips both loops and ends up here.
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
