/*
 * Holds the catalogue of things a route can name, and the geometry of the clearings and waters
 * that go with them. Each entry joins a piece of road to the land it needs, a builder, and hints
 * for the driving line and the spoken warning. `TrailRecord` looks words up here while it reads a
 * route and keeps pointers to the entries. Terrain, track and route then work from those pointers,
 * so an entry is the one place to tune a feature.
 */
#include "content/offroad/TrailFeature.h"

#include <algorithm>

#include "content/offroad/TrailSite.h"

namespace kerbside {

namespace {

using namespace trail;
using enum PlaySoundOnTrigger::Sounds;

// For features that want the land beside them nearly level with the track, one metre above it on
// both sides.
const Vec2 open{1, 1};

// The second coordinate of each `Vec2` becomes z, along the road, with zero at the feature's
// middle. The height stays 0, so the clearing is level with the road there.
Landform Clearing(Vec2 from, Vec2 to, float radius) {
    return {{from.x, 0, from.y}, {to.x, 0, to.y}, radius};
}

// `level` is the height of the surface relative to the middle of the road: -5 under the bridge,
// but 0.35 at the ford, where the water stands above the track.
Landform Water(Vec2 from, Vec2 to, float radius, float level) {
    return {{from.x, level, from.y}, {to.x, level, to.y}, radius, true};
}

// Built on the first call and never changed afterwards, so pointers to entries stay good for the
// rest of the program. Landforms and banks are given as seen by a driver, left being negative x
// and the first bank: the ledge's `Vec2(22, -30)` is a wall on the left and a drop on the right. A
// lane or span here also affects the track's marks, and a span leaves a gap in the track which the
// builder has to fill.
const std::vector<TrailFeature>& Features() {
    static const std::vector<TrailFeature> features{
        {.name = "checkpoint", .road = "S18", .build = BuildCheckpoint},
        {.name = "coins", .road = "S40", .build = BuildCoins},
        {.name = "pickup",
         .road = "S64",
         .build = BuildPickUp,
         .speed = 6,
         .lane = passingLane,
         .banks = open,
         .landform = Clearing({8, -2}, {8, 14}, 14)},
        {.name = "camp",
         .road = "S50",
         .build = BuildCamp,
         .banks = Vec2(6, 1),
         .landform = Clearing({15, -4}, {15, 4}, 13)},

        {.name = "bridge",
         .road = "S72",
         .build = BuildBridge,
         .speed = 8,
         .banks = Vec2(3),
         .landform = Water({-32, -4}, {32, 4}, 8, -5),
         .warning = riverCrossing,
         .span = 36},
        {.name = "ford",
         .road = "S10 S20^-1 S12 S20^1 S10",
         .build = BuildFord,
         .speed = 6,
         .banks = open,
         .landform = Water({-32, 2}, {32, -2}, 9, 0.35f),
         .warning = riverCrossing},
        {.name = "waterfall",
         .road = "S70",
         .build = BuildWaterfall,
         .banks = Vec2(14, 2),
         .landform = Water({-21, -8}, {-21, 8}, 10, -1.2f),
         .warning = waterfall},
        {.name = "lake", .road = "S84", .banks = Vec2(9, 0), .landform = Water({33, -12}, {33, 12}, 20, -2)},

        {.name = "gorge", .road = "S20 L25/80 R25/80 S20", .build = BuildArch, .banks = Vec2(24)},
        {.name = "ledge", .road = "S20 L40/85 S20", .build = BuildGuardRail, .speed = 9, .banks = Vec2(22, -30)},
        {.name = "rough",
         .road = "S8 S12^0.4 S12^-0.4 S12^0.4 S12^-0.4 S8",
         .build = BuildRoughGround,
         .speed = 7,
         .warning = roughTerrain},
        {.name = "fallenTree",
         .road = "S70",
         .build = BuildFallingTree,
         .speed = 7,
         .lane = passingLane,
         .warning = fallenTree},
        {.name = "rockfall",
         .road = "S76",
         .build = BuildRockfall,
         .speed = 7,
         .lane = passingLane,
         .banks = Vec2(24, -4)},
        {.name = "blaze",
         .road = "S56",
         .build = BuildBlaze,
         .banks = open,
         .landform = Clearing({-13, -5}, {-13, 5}, 9)},
        {.name = "fog", .road = "S20", .build = BuildClosingFog},
        {.name = "lightning", .road = "S20", .build = BuildLightning},

        {.name = "deer",
         .road = "S80",
         .build = BuildDeerHerd,
         .speed = 8,
         .banks = open,
         .landform = Clearing({-22, 10}, {34, 10}, 12),
         .warning = wildLife},
        {.name = "camels",
         .road = "S80",
         .build = BuildCaravan,
         .speed = 8,
         .banks = open,
         .landform = Clearing({-12, -26}, {-12, 30}, 10),
         .warning = wildLife},
        {.name = "bear",
         .road = "S64",
         .build = BuildBear,
         .speed = 7,
         .lane = passingLane,
         .landform = Clearing({-8, 0}, {-4, 0}, 9),
         .warning = wildLife},

        {.name = "view", .road = "S24", .build = BuildFlyOver, .isCutScene = true},
        {.name = "blizzard", .road = "S40", .build = BuildBlizzard, .banks = open, .isCutScene = true},
        {.name = "wolf",
         .road = "S64",
         .build = BuildWolf,
         .banks = open,
         .landform = Clearing({4, 0}, {16, 10}, 14),
         .isCutScene = true},
        {.name = "panther",
         .road = "S70",
         .build = BuildPanther,
         .banks = open,
         .landform = Clearing({-18, 4}, {26, 8}, 13),
         .isCutScene = true},
        {.name = "monkey",
         .road = "S60",
         .build = BuildMonkeyTree,
         .landform = Clearing({-4, 0}, {4, 8}, 14),
         .warning = monkeys,
         .isCutScene = true},
        {.name = "dash",
         .road = "S110",
         .build = BuildDash,
         .banks = open,
         .landform = Clearing({0, -40}, {0, 40}, 15),
         .isCutScene = true},
    };
    return features;
}

}  // namespace

// Projects the point onto the line, then takes the flat distance to that place less the margin.
// For a line from (-10, 0, 0) to (10, 0, 0) with radius 3, the point (5, 0, 7) gives 300/400 =
// 0.75, hence (5, 0, 0), a distance of 7 and a result of 4. The two ends must differ, as the
// squared length is a divisor.
float Landform::Beyond(Vec3 point) const {
    const Vec3 along = to - from;
    return FlatDistance(point, Lerp(from, to, glm::dot(point - from, along) / glm::dot(along, along))) - radius;
}

// Matches the whole name exactly. A null result is no error in itself, since the route reader then
// takes the word for a plain piece of track.
const TrailFeature* TrailFeature::Find(std::string_view name) {
    const auto found = std::ranges::find(Features(), name, &TrailFeature::name);
    // Both calls of `Features()` give the same static vector, so the iterators can be compared.
    return found == Features().end() ? nullptr : &*found;
}

}  // namespace kerbside
