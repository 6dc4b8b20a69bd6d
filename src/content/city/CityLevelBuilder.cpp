/*
 * Builds a city level in one pass: the roads and ground of the whole grid, then what one record's
 * route needs, then the rest of the town, and at last people, traffic and the mini-map. The steps
 * share one LevelSite, whose town keeps track of claimed ground, and one random source, so their
 * order matters. The course runs along the middle of the road, and distances along it count from
 * its start.
 */
#include "content/city/CityLevelBuilder.h"

#include <algorithm>

#include "content/city/CityPark.h"
#include "content/city/MiniMap.h"
#include "content/city/Traffic.h"
#include "content/city/TrafficLights.h"
#include "content/city/Waterfront.h"
#include "content/kit/Palette.h"
#include "content/kit/Sounds.h"
#include "content/kit/street/Markers.h"
#include "content/levels/Ends.h"
#include "content/levels/Features.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelSite.h"
#include "content/templates/people/People.h"
#include "game/level/ParkingPoint.h"
#include "game/scenery/VicinityTrigger.h"
#include "game/traffic/CityLevelsManager.h"

namespace kerbside {
namespace {

using grid::Street;
using Stretch = Course::Stretch;

/// Metres a second.
constexpr float speedLimit = 11;

void LayJunction(LevelSite& site, const CityLevelRecord& record, grid::Junction junction) {
    roads::Arms arms{};
    for (const grid::Heading heading : grid::headings) {
        const Street arm{junction, heading};
        // An arm is open where a street leads on within the city, and also where the route comes
        // in or goes out, which IsInCity alone would close.
        arms[static_cast<int>(heading)] =
            arm.IsInCity() || arm == record.streets.back() || arm.Reversed() == record.streets.front();
    }
    site.town.AddJunction(grid::PoseOf(junction), arms);
}

void LayStreets(LevelSite& site, const CityLevelRecord& record) {
    for (const Street& street : grid::Streets()) {
        // Streets() lists both directions of each street; taking only east and south lays each
        // road once.
        const bool isFirstOfPair = street.heading == grid::Heading::east || street.heading == grid::Heading::south;
        if (isFirstOfPair) site.town.AddStreet(street.CenterLine());
    }
    for (int column = 0; column < grid::columns; ++column) {
        for (int row = 0; row < grid::rows; ++row) LayJunction(site, record, {column, row});
    }
    // The roads outside the grid are not in Streets(), so they are cut from the course itself: the
    // first 24 before the city, and all that follows its last junction.
    const Path& course = record.course.path;
    site.town.AddStreet(course.Slice(0, CityLevelRecord::approach));
    if (record.leavesCityAt) site.town.AddStreet(course.Slice(*record.leavesCityAt, course.Length()));
}

/// Gives each block the ground of its district, and leaves its heart empty, since that is hardly ever seen.
void SurfaceBlocks(LevelSite& site, const CityPlan& plan) {
    // Each panel spans the full 96 from junction to junction and so runs beneath the roads around
    // it; lying lower, it leaves them on top.
    constexpr float belowRoads = -0.02f;
    constexpr Vec2 heart{30, 30};
    for (int column = 0; column + 1 < grid::columns; ++column) {
        for (int row = 0; row + 1 < grid::rows; ++row) {
            const Vec3 middle = grid::BlockAt({column, row}).position;
            const District district = plan.DistrictAt(middle);
            const Color ground = district == District::downtown ? palette::pavement : StyleOf(district).land;
            site.town.Claim({middle}, heart);
            site.scenery.MeshAt(middle, Scenery::Layer::Flat)
                .Panel(middle + axis::up * belowRoads, Vec2(grid::spacing), axis::up, ground);
        }
    }
}

void LayRoute(LevelSite& site, const CityLevelRecord& record) {
    auto& route = site.level.Add<Route>();
    BuildStart(site, route);
    for (const Stretch& stretch : record.course.stretches) {
        // A feature brings its own speed; the rest is driven at the city's limit. There must be a
        // leg already, since this loop adds none and back() needs one.
        route.legs.back().Add(record.course.Line(stretch.from, stretch.to),
                              stretch.feature ? stretch.feature->speed : speedLimit);
    }
    if (record.leavesCityAt) {
        BuildFinish(site, route);
    } else {
        // CheckEnding lets only a kerb or drop-off finish end in the city.
        FinishAtKerb(site, route.legs.back());
    }
    // The mini-map points at the parking target, which a drop-off would otherwise lack.
    if (record.finish == Finish::dropOff) site.level.FindBelow("Drop-off Stop")->Add<ParkingPoint>();

    for (const Stretch& stretch : record.course.stretches) {
        // The comparison takes in a stretch that begins right at the last junction. Beyond the
        // city plain stretches are dressed too, while inside it only those with a feature are.
        const bool isBeyondCity = record.leavesCityAt && stretch.from >= *record.leavesCityAt;
        if (isBeyondCity || stretch.feature) DressStretch(site, stretch);
    }
}

// Empty for a junction crossed straight on, whose turn is 0, so that its band announces nothing.
std::optional<ArrowMove::Direction> SpokenTurn(const Stretch& stretch) {
    if (stretch.kind != Stretch::Kind::Junction || stretch.turn == 0) return std::nullopt;
    return stretch.turn > 0 ? ArrowMove::Direction::right : ArrowMove::Direction::left;
}

/// All the way. A new band begins before each junction, so that each can announce its turn.
void AddArrows(Object& level, const Course& course) {
    constexpr float lead = 24, tail = 12;
    // The bus must not set the first off where it starts.
    float from = markers::bayLength, quietTo = from;
    std::optional<ArrowMove::Direction> turn;
    // Lays the band with the turn set at the junction before, so turn may change only after the
    // call.
    const auto markUpTo = [&](float to) {
        if (to > from) markers::AddArrows(level, course.Line(from, to), turn);
        from = to;
    };
    for (const Stretch& stretch : course.stretches) {
        const bool isStop = stretch.feature == FindFeature("pickup");
        // A turn announced as the bus pulls away would be lost under the call to board.
        if (isStop) quietTo = stretch.to;
        if (stretch.kind == Stretch::Kind::Straight || isStop) continue;
        // With a turn from 100 to 120, the band before it ends at 76, and its own runs from there
        // to at least 132, since quietTo holds back the next. When a stop ends 12 before a
        // junction, the new band starts at the stop's end instead of 24 ahead.
        markUpTo(std::max(quietTo, stretch.from - lead));
        turn = SpokenTurn(stretch);
        quietTo = stretch.to + tail;
    }
    markUpTo(course.path.Length());
}

/// People are only seen from near by, so they keep to the streets of the route, and walk only while the bus is close.
void AddPedestrians(LevelSite& site, const CityLevelRecord& record) {
    constexpr float halfWay = grid::streetLength / 2;
    constexpr Vec3 vicinity{250, 4, 250};
    Random& random = site.scenery.random;
    for (const Street& street : record.streets) {
        if (!street.IsInCity()) continue;
        const Path line = street.CenterLine();
        Object& zone = site.level.AddChild("Pavements");
        zone.Add<BoxCollider>(vicinity, line.At(halfWay).position).AsTrigger();
        zone.Add<VicinityTrigger>();
        Object& people = zone.AddChild("People");
        // The people sit in a child of their own, so that the trigger on the zone stays active
        // while they are off.
        people.SetActive(false);
        const auto walk = [&](float side, float from, float to) {
            const Vec3 aside{side * (roads::halfWidth + 1.75f), roads::kerbHeight, 0};
            AddPedestrian(people, {line.At(from) * aside, line.At(to) * aside}, random.Int(0, 9999));
        };
        walk(-1, random.Float(0, halfWay / 2), grid::streetLength);
        walk(-1, random.Float(halfWay, grid::streetLength), 0);
        // The middle of the right-hand pavement may have a bus stop on it.
        walk(1, 0, halfWay - 12);
        walk(1, grid::streetLength, halfWay + 8);
    }
}

void AddManager(Object& level, Object& traffic) {
    auto& manager = level.Add<CityLevelsManager>();
    manager.traffic = traffic;
    for (const char* line : {"safeJourney", "careForWomen", "indicators", "keepPlaying"}) {
        manager.randomSounds.push_back(sounds::Spoken(line));
    }
}

}  // namespace

void BuildCityLevel(Object& level, const CityPlan& plan, const CityLevelRecord& record) {
    Scenery scenery(record.seed, record.conditions);
    Town town(scenery);
    LevelSite site{record, level, scenery, town};

    LayStreets(site, record);
    SurfaceBlocks(site, plan);
    BuildWaterfront(site);
    LayRoute(site, record);
    BuildCityPark(site, grid::BlockAt(plan.park));
    for (const grid::Junction& junction : plan.signals) AddTrafficLights(site, junction);
    AddTimedCrossing(site, plan.crossing);
    // The bus drives in its lane, not on the course's middle line, hence the shifted path. This
    // step and the ground claimed by the park and the block hearts must come before BuildUp, which
    // could not take them into account afterwards.
    town.KeepChaseViewClear(record.course.path.Shifted(roads::laneOffset));
    town.BuildUp([&](Vec3 position) { return plan.DistrictAt(position); });
    scenery.Finish(level);

    AddArrows(level, record.course);
    AddPedestrians(site, record);
    AddManager(level, AddTraffic(level, plan, record.conditions.night));
    miniMap::DrawCity(level, plan, record);
}

}  // namespace kerbside
