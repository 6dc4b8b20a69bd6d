#include "content/levels/Ends.h"

#include "content/kit/Palette.h"
#include "content/kit/street/Buildings.h"
#include "content/kit/street/Furniture.h"
#include "content/kit/street/Markers.h"
#include "content/kit/street/ParkedVehicles.h"
#include "content/levels/Features.h"
#include "content/levels/LevelSite.h"
#include "content/templates/people/Stops.h"

namespace kerbside {
namespace {

using markers::bayLength;

constexpr float leadIn = 36;
constexpr float runOut = 80;
/// How far along the run-out a bay at the kerb lies.
constexpr float kerbBayDistance = 28;
/// The camera circles a parked bus inside a square of this size.
constexpr float parkingView = 36;
constexpr float approachSpeed = 6;
/// Bays narrower than these have cones, and then concrete, down their sides.
constexpr float conedGap = 4.7f, walledGap = 4.1f;

/// A bus station's yard, measured from its entrance, and the way from the right-hand lane there to the middle of the
/// bay.
struct Yard {
    float left, right, depth;
    std::string_view way;
    /// How far the bus then backs up.
    float backing = 0;

    Rect Room() const { return {{-left - 8, 1}, {right + 8, depth + 8}}; }
};

const Yard* YardOf(Finish finish) {
    static const std::map<Finish, Yard> yards{
        {Finish::ahead, {20, 26, 44, "S4 R20/22 L20/22 S17"}},
        {Finish::left, {35, 17, 42, "S10 L90/12 S17"}},
        {Finish::right, {15, 39, 42, "S11 R90/11 S17"}},
        {Finish::reverse, {31, 21, 42, "S10 L90/12 S12", 34}},
    };
    return yards.contains(finish) ? &yards.at(finish) : nullptr;
}

/// A reverse start is this yard's finish played backwards, with the way out ending in the other lane.
constexpr Yard startYard{27, 21, 42, "S10 L90/12 S4", 30};

void LineBay(LevelSite& site, const Pose& bay) {
    const float gap = site.record.gap;
    for (const float side : {-1.0f, 1.0f}) {
        for (float z = -3; z <= bayLength / 2; z += 3) {
            const Pose spot = Moved(bay, {side * (gap / 2 + 0.3f), 0, z});
            if (gap < walledGap) {
                site.scenery.Place(spot, models::ConcreteBlock);
            } else if (gap < conedGap) {
                markers::AddLooseCone(site.level, spot.position);
            }
        }
    }
}

/// Adds the bay, and the last of the route: `way`, which ends in its middle, and on through its trigger.
void AddBay(LevelSite& site, Route::Leg& leg, const Path& way) {
    const float mouth = way.Length() - bayLength / 2;
    leg.Add(way.Slice(0, mouth).Points(), approachSpeed);
    leg.Add(way.Slice(mouth, mouth + bayLength).Points(), Route::manoeuvringSpeed);
    const Object& bay =
        markers::AddParkingBay(site.level, way.End(), site.record.gap, way.Slice(0, mouth + 2).Points());
    // The camera stays behind a bus that backs in, so the marker is read from the far end.
    if (leg.reverse) bay.Child("Marker").SetLocalRotation(Euler(0, 180, 0));
    LineBay(site, way.End());
    site.town.KeepLow(way.End(), Vec2(parkingView));
    site.scenery.AddLightPool(way.End().position, 12);
}

/// The other bays of the row, as far as the yard has room.
void AddRowOfBays(LevelSite& site, const Yard& yard, const Pose& entrance, const Pose& bay) {
    constexpr float pitch = 4;
    Scenery& scenery = site.scenery;
    const Rect inside{{3 - yard.left, 8}, {yard.right - 3, yard.depth - 3}};
    for (const float side : {-1.0f, 1.0f}) {
        for (int place = 0;; ++place) {
            const Pose spot = Moved(bay, {side * (site.record.gap / 2 + 0.7f + (place + 0.5f) * pitch), 0, 0});
            const Vec3 local = glm::inverse(entrance.rotation) * (spot.position - entrance.position);
            if (!inside.Contains({local.x, local.z})) break;
            for (const float edge : {-pitch / 2, pitch / 2}) {
                roads::PaintPatch(scenery, Moved(spot, {edge, 0, 0}), {0.16f, bayLength}, palette::marking);
            }
            // A coach next door, or between the bus and a camera that looks from the side, would hide the bus.
            const bool isInSight = place == 0 || site.town.IsKeptLow(spot, {2, bayLength});
            if (scenery.random.Chance(0.8f)) scenery.Place(spot, isInSight ? models::Car : models::Coach);
        }
    }
}

/// The station's hall, behind the bays, or across the yard where a camera needs the space behind them.
void AddStation(LevelSite& site, const Yard& yard, const Pose& entrance, const Pose& bay, bool isBackedInto) {
    constexpr Vec2 size{30, 13};
    constexpr float forecourt = 5;
    AddRowOfBays(site, yard, entrance, bay);
    const Pose acrossTheYard = Moved(entrance, {(yard.right - yard.left) / 2, 0, yard.depth + forecourt});
    const Pose behindTheBay = Moved(bay, {0, 0, parkingView / 2});
    const std::vector<Pose> fronts =
        isBackedInto ? std::vector{acrossTheYard} : std::vector{behindTheBay, acrossTheYard};
    for (const Pose& front : fronts) {
        const Pose station = Turned(Moved(front, {0, 0, size.y / 2}), 180);
        // A hall that only touches what is kept low stands clear of the camera.
        if (!site.town.IsFree(station, size) || site.town.IsKeptLow(station, size - Vec2(1))) continue;
        site.town.Claim(Moved(station, {0, 0, forecourt / 2}), size + Vec2(0, forecourt));
        site.scenery.Place(station, [&](Sketch& sketch) { models::BusStation(sketch, size); });
        return;
    }
}

/// In reverse the camera hangs far behind the bus, and so goes on well beyond where it stops.
void KeepReverseViewClear(LevelSite& site, const Pose& stop) {
    constexpr float reach = 36;
    site.town.KeepLow(Moved(stop, {0, 0, reach / 2}), {16, reach});
    site.town.KeepBare(Moved(stop, {0, 0, reach / 2}), {6, reach});
}

/// The way back along the end of `way`, looking the way that the bus then moves.
Path Backing(const Path& way, float distance) {
    return Path(Turned(way.End(), 180)).Straight(distance);
}

void FinishInYard(LevelSite& site, Route& route, const Yard& yard) {
    const Pose entrance = site.record.course.path.End();
    site.town.AddYard(entrance, yard.left, yard.right, yard.depth);
    Path way = Path::Parse(yard.way, Moved(entrance, {roads::laneOffset, 0, 0}));
    site.town.KeepChaseViewClear(way);
    site.scenery.AddLightPool(entrance * Vec3(0, 0, yard.depth / 2), 20);
    if (yard.backing > 0) {
        route.legs.back().Add(way.Points(), approachSpeed);
        markers::AddArrows(site.level, way.Slice(0, way.Length() - 14).Points());
        way = Backing(way, yard.backing);
        KeepReverseViewClear(site, way.End());
        // Backing faster than a walk swings the chase view round to the front of the bus.
        site.town.KeepChaseViewClear(way);
        route.legs.push_back({.reverse = true});
    }
    AddBay(site, route.legs.back(), way);
    AddStation(site, yard, entrance, way.End(), yard.backing > 0);
}

void FinishInStreet(LevelSite& site, Route::Leg& leg) {
    const Path street = Path(site.record.course.path.End()).Straight(runOut);
    site.town.AddStreet(street);
    site.town.AddDeadEnd(street.End());
    FinishAtKerb(site, leg);
}

void StartInYard(LevelSite& site, Route& route, const Pose& entrance) {
    site.town.AddYard(entrance, startYard.left, startYard.right, startYard.depth);
    const Path wayIn = Path::Parse(startYard.way, Moved(entrance, {-roads::laneOffset, 0, 0}));
    const Path backing = Backing(wayIn, startYard.backing);
    const Pose bay = backing.End();
    markers::AddStartingPoint(site.level, bay);
    KeepReverseViewClear(site, wayIn.End());
    // Backing faster than a walk swings the chase view round to the front of the bus. The far view of such a start
    // looks from ahead of the bus and to its left, which is behind it and to the right of the way that it backs.
    site.town.KeepChaseViewClear(backing.Reversed());
    site.town.KeepViewClear(backing.Reversed(), -farViewOfReverseStart);
    AddStation(site, startYard, entrance, bay, false);

    route.legs.push_back({.reverse = true});
    route.legs.back().Add(backing.Reversed().Points(), approachSpeed);
    markers::AddArrows(site.level, backing.Reversed().Slice(bayLength / 2, startYard.backing - 8).Points());
    const Path wayOut = wayIn.Reversed();
    route.legs.emplace_back().Add(wayOut.Points());
    markers::AddArrows(site.level, wayOut.Slice(8, wayOut.Length()).Points());
    site.town.KeepChaseViewClear(wayOut);
}

}  // namespace

Rect RoomForStart(const LevelRecord& record) {
    return record.startsInReverse ? startYard.Room() : Rect{{-12, 1}, {12, leadIn + 8}};
}

Rect RoomForFinish(const LevelRecord& record) {
    const Yard* yard = YardOf(record.finish);
    return yard ? yard->Room() : Rect{{-12, 1}, {12, runOut + 8}};
}

void BuildStart(LevelSite& site, Route& route) {
    const Path& course = site.record.course.path;
    const Pose outwards = Turned(course.At(0), 180);
    if (site.record.startsInReverse) return StartInYard(site, route, outwards);

    const Path street = Path(outwards).Straight(leadIn);
    site.town.AddStreet(street);
    site.town.AddDeadEnd(street.End());
    markers::AddStartingPoint(site.level, course.At(0, roads::laneOffset));
    route.legs.emplace_back();
}

void FinishAtKerb(LevelSite& site, Route::Leg& leg) {
    const Path street = Path(site.record.course.path.End()).Straight(runOut);
    if (site.record.finish == Finish::kerb) {
        return AddBay(site, leg, street.Slice(0, kerbBayDistance).Shifted(roads::laneOffset));
    }
    const Pose stop = ReserveStop(site, street, kerbBayDistance);
    AddDropOffStop(site.level, stop, {.kerbDistance = stopKerbDistance, .seed = site.record.seed});
    const std::vector<Vec3> way = Path(stop).Slice(-kerbBayDistance + 4, bayLength).Points();
    leg.Add(way, approachSpeed);
    markers::AddArrows(site.level, Path(stop).Slice(-kerbBayDistance, -bayLength / 2).Points());
}

void BuildFinish(LevelSite& site, Route& route) {
    if (const Yard* yard = YardOf(site.record.finish)) return FinishInYard(site, route, *yard);
    FinishInStreet(site, route.legs.back());
}

}  // namespace kerbside
