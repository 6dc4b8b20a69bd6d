/*
 * Holds a table of the things that can lie along a street, pairing each name with the road it
 * needs, the driving line past it, a speed and a function that draws it. `FindFeature` turns a
 * word of a route into an entry, `LaneAt` gives the driving line's offset at a distance, and
 * `DressStretch` later calls `build` on the street. The builders place props by distance and
 * offset to the right, so their numbers and the points in the table have to be changed together.
 */
#include "content/levels/Features.h"

#include <algorithm>

#include "content/kit/Palette.h"
#include "content/kit/street/Furniture.h"
#include "content/kit/street/Greenery.h"
#include "content/kit/street/ParkedVehicles.h"
#include "content/levels/Bridge.h"
#include "content/levels/Obstacles.h"
#include "content/levels/Roadside.h"
#include "content/templates/people/Stops.h"

namespace kerbside {
namespace {

using namespace models;
using roads::halfWidth;

constexpr float lane = roads::laneOffset;
// Shared by the "pickup" driving line and `ReserveStop`, so that the line leads the bus to exactly
// where the stop expects it.
constexpr float stopLane = halfWidth - stopKerbDistance;

// The stop at 24 m falls within the 15 to 32 m over which the driving line holds `stopLane`.
void BuildPickUp(LevelSite& site, const Path& street) {
    Random& random = site.scenery.random;
    const StopLayout layout{.kerbDistance = stopKerbDistance, .seed = static_cast<std::uint64_t>(random.Int(0, 9999))};
    AddPickUpStop(site.level, ReserveStop(site, street, 24), random.Int(3, mostPeopleAtAStop + 1), layout);
}

void BuildCrossing(LevelSite& site, const Path& street) {
    const Pose middle = street.At(street.Length() / 2);
    roads::DrawZebraCrossing(site.scenery, middle);
    for (const float side : {-1.0f, 1.0f}) {
        // The beacons stand diagonally: the right one 2.2 m before the middle of the crossing, the
        // left one 2.2 m after it.
        site.scenery.Place(Moved(middle, {side * (halfWidth + 0.9f), roads::kerbHeight, side * -2.2f}), CrossingBeacon);
    }
}

// Everything stands right of the centre line, since the driving line passes at -2.3 m between 23
// and 53 m. The first cones taper in from the kerb side, and the second row runs level beside the
// digger and the dirt.
void BuildWorks(LevelSite& site, const Path& street) {
    Warn(site, street);
    PutCones(site, street, {17, 4.5f}, {27, 0.9f}, 5);
    PutCones(site, street, {31, 0.7f}, {47, 0.7f}, 5);
    Put(
        site, street, {28, 3.2f}, [](Sketch& sketch) { ChevronBoard(sketch, false); }, facingTheBus);
    Put(site, street, {34, 3.2f}, Digger);
    roads::PaintPatch(site.scenery, Moved(street.At(41, 3), {0, 0.02f, 0}), {3.4f, 9}, palette::dirt.Shaded(0.8f));
    Put(site, street, {42, 3.1f}, [](Sketch& sketch) {
        sketch.mesh.Lump({0, 0.2f, 0}, {1.5f, 1.2f, 2.3f}, sketch.Top(palette::dirt), sketch.Seed());
        sketch.Solid(Vec3(0), {2.4f, 1.2f, 3.6f});
    });
    Put(site, street, {47, 3.3f}, Barrier);
}

void BuildParkedCars(LevelSite& site, const Path& street) {
    // Leaves the record's gap between the two rows: a gap of 4 puts the middle of each car at 3.6
    // m, 1.6 m beyond the gap's edge. The upper limit stops a wide gap from pushing cars too far
    // over the kerb.
    const float offset = std::min(halfWidth - 1.05f, site.record.gap / 2 + 1.6f);
    // Gives four pairs, at 24, 30.5, 37 and 43.5 m, with the left-hand car of each 1.5 m further
    // on. All are within the 16 to 52 m where the bus drives down the middle.
    for (float distance = 24; distance < 46; distance += 6.5f) {
        Put(site, street, {distance, offset}, CarOrVan);
        Put(site, street, {distance + 1.5f, -offset}, CarOrVan, facingTheBus);
    }
}

void BuildDelivery(LevelSite& site, const Path& street) {
    PutCones(site, street, {22, 4.2f}, {24, 2.4f}, 2);
    Put(site, street, {30, halfWidth - 1.5f}, Lorry);
}

void BuildNarrow(LevelSite& site, const Path& street) {
    // The blocks' centres lie 0.3 m outside the gap, so a gap of 4 puts them at 2.3 m on either
    // side.
    const float edge = site.record.gap / 2 + 0.3f;
    Warn(site, street);
    for (const float side : {-1.0f, 1.0f}) {
        PutCones(site, street, {22, side * 4.5f}, {26, side * (edge + 0.6f)}, 3);
        Put(site, street, {28, side * (edge + 0.1f)}, Barrel);
        for (float distance = 30; distance < 52; distance += 3)
            Put(site, street, {distance, side * edge}, ConcreteBlock);
    }
}

void BuildSlalom(LevelSite& site, const Path& street) {
    Warn(site, street);
    float side = 1;
    // The obstacles stand right, left, right, and the driving line swings to the opposite side
    // around each: it holds -2.3 m from 22 to 32 m, +2.3 m from 54 to 64 m, and -2.3 m again from
    // 86 to 96 m.
    for (const float distance : {27.0f, 59.0f, 91.0f}) {
        Put(
            site, street, {distance, side * 3.4f}, [&](Sketch& sketch) { ChevronBoard(sketch, side < 0); },
            facingTheBus);
        Put(site, street, {distance - 1, side * 3.4f}, Barrier);
        PutCones(site, street, {distance - 2, side * 1.6f}, {distance, side * 0.7f}, 2);
        side = -side;
    }
}

void BuildIsland(LevelSite& site, const Path& street) {
    constexpr Vec3 size{1.7f, 0.35f, 20};
    // On a 48 m road the 20 m island reaches from 14 to 34 m, inside the 10 to 38 m where the
    // driving line keeps 2.9 m to the right.
    Put(site, street, {street.Length() / 2, -0.2f}, [&](Sketch& sketch) {
        sketch.mesh.Block(Vec3(0), size, palette::kerb);
        sketch.mesh.Panel({0, size.y + 0.02f, 0}, {size.x - 0.5f, size.z - 0.5f}, axis::up, sketch.Top(palette::grass));
        // The solid is 1 m high although the kerb is drawn only 0.35 m high.
        sketch.Solid(Vec3(0), {size.x, 1, size.z});
        for (const float z : {-5.5f, 0.0f, 5.5f}) {
            sketch.mesh.At({{0, size.y, z}}, {0.7f, 1, 1}, [&] { sketch.Put(Vec3(0), 90, FlowerBed); });
        }
        sketch.Put({0, size.y, 1 - size.z / 2}, facingTheBus, RoadSign);
    });
}

void BuildToll(LevelSite& site, const Path& street) {
    const float edge = site.record.gap / 2 + 1;
    Warn(site, street);
    for (const float side : {-1.0f, 1.0f}) {
        Put(site, street, {28, side * edge}, TollBooth, facingTheBus);
        Put(site, street, {24.5f, side * edge}, Barrel);
    }
    roads::PaintPatch(site.scenery, Moved(street.At(25), {0, 0.03f, 0}), {site.record.gap, 0.6f}, palette::yellow);
}

const std::vector<Feature>& Features() {
    constexpr float passing = -2.3f;
    // Stretches keep pointers to these entries, so the table must not change once built. Where a
    // driving line is given, its points ascend, start at 0 and end at the road's length, in the
    // normal lane at both ends, so that it joins the neighbouring stretches without a jump.
    static const std::vector<Feature> features{
        {"pickup", "S46", {{0, lane}, {15, stopLane}, {32, stopLane}, {46, lane}}, 7, BuildPickUp},
        {"zebra", "S20", {}, 11, BuildCrossing},
        {"bridge", bridgeRoad, {}, 11, BuildBridge},
        {"island", "S48", {{0, lane}, {10, 2.9f}, {38, 2.9f}, {48, lane}}, 10, BuildIsland},
        {"delivery", "S58", {{0, lane}, {20, -0.8f}, {38, -0.8f}, {58, lane}}, 10, BuildDelivery},
        {"parked", "S68", {{0, lane}, {16, 0}, {52, 0}, {68, lane}}, 9, BuildParkedCars},
        {"works", "S76", {{0, lane}, {23, passing}, {53, passing}, {76, lane}}, 9, BuildWorks},
        {"toll", "S52", {{0, lane}, {16, 0}, {36, 0}, {52, lane}}, 7, BuildToll},
        {"narrow", "S76", {{0, lane}, {17, 0}, {59, 0}, {76, lane}}, 8, BuildNarrow},
        {"slalom",
         "S118",
         {{0, lane},
          {22, passing},
          {32, passing},
          {54, -passing},
          {64, -passing},
          {86, passing},
          {96, passing},
          {118, lane}},
         8,
         BuildSlalom},
    };
    return features;
}

}  // namespace

float Feature::LaneAt(float distance) const {
    // Finds the first point beyond `distance`. An empty line, or a distance before the first point
    // or at or past the last, has no pair to blend between and gets the normal lane.
    const auto next = std::ranges::upper_bound(lane, distance, {}, [](Vec2 point) { return point.x; });
    if (next == lane.begin() || next == lane.end()) return roads::laneOffset;
    const Vec2 last = *(next - 1);
    // The smooth step flattens out at both points, so the line has no kinks there. In the slalom,
    // 43 m is halfway from (32, -2.3) to (54, 2.3) and gives 0.
    return Lerp(last.y, next->y, glm::smoothstep(last.x, next->x, distance));
}

const Feature* FindFeature(std::string_view name) {
    // The tables are searched in this order, so a name in both would find the one here.
    for (const std::vector<Feature>* table : {&Features(), &Obstacles()}) {
        const auto found = std::ranges::find(*table, name, &Feature::name);
        if (found != table->end()) return &*found;
    }
    return nullptr;
}

Pose ReserveStop(LevelSite& site, const Path& street, float distance) {
    const Pose bay = street.At(distance, stopLane);
    constexpr Vec2 size{30, 8};
    const Pose plaza = Turned(street.At(distance + 4, halfWidth + roads::pavementWidth + size.y / 2), -90);
    // The bare area takes in the pavement as well as the plaza, to leave the view of the bus open,
    // while only the plaza itself is claimed.
    site.town.KeepBare(Moved(plaza, {0, 0, roads::pavementWidth / 2}), size + Vec2(0, roads::pavementWidth));
    site.town.Claim(plaza, size);
    site.scenery.Place(plaza, [&](Sketch& sketch) { Plaza(sketch, size); });
    site.scenery.AddLightPool(bay * Vec3(2, 0, 0), 10);
    return bay;
}

}  // namespace kerbside
