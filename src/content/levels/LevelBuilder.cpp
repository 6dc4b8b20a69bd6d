#include "content/levels/LevelBuilder.h"

#include <algorithm>

#include "content/kit/street/Furniture.h"
#include "content/kit/street/Markers.h"
#include "content/kit/street/ParkedVehicles.h"
#include "content/levels/Ends.h"
#include "content/levels/Features.h"
#include "content/levels/LevelSite.h"
#include "content/templates/people/People.h"

namespace kerbside {
namespace {

using Stretch = Course::Stretch;
using Kind = Stretch::Kind;

constexpr float sideStreetLength = 42;

/// The streets from junction to junction.
void LayStreets(LevelSite& site) {
    const Course& course = site.record.course;
    float from = 0;
    const auto layUpTo = [&](float to) {
        if (to > from) site.town.AddStreet(course.path.Slice(from, to));
    };
    for (const Stretch& stretch : course.stretches) {
        if (stretch.kind != Kind::Junction) continue;
        layUpTo(stretch.from);
        from = stretch.to;
    }
    layUpTo(course.path.Length());
}

/// A street that is not on the route, closed by barriers from wall to wall.
/// `turn` is the way that the route goes, seen from in front.
void LaySideStreet(LevelSite& site, const Pose& mouth, float turn) {
    const Path street = Path(mouth).Straight(sideStreetLength);
    site.town.AddStreet(street);
    site.town.AddDeadEnd(street.End());
    const Pose closure = Turned(street.At(2), 180);
    site.scenery.Place(closure, [&](Sketch& sketch) {
        for (const float side : {-1.0f, 1.0f}) {
            sketch.Put({side * 3.3f, 0, 0}, 0, models::Barrier);
            sketch.Put({side * (roads::halfWidth + roads::pavementWidth / 2), roads::kerbHeight, 0}, 0,
                       models::Barrier);
        }
        turn == 0 ? models::Barrier(sketch) : models::ChevronBoard(sketch, turn > 0);
    });
    site.scenery.Place(street.At(site.scenery.random.Float(12, 30), roads::halfWidth - 1.1f), models::CarOrVan);
}

void LayJunction(LevelSite& site, const Stretch& junction) {
    constexpr int ahead = 0, behind = 2;
    const Pose center = Moved(site.record.course.path.At(junction.from), {0, 0, roads::junctionReach});
    const int exit = (RoundToInt(junction.turn / 90) + 4) % 4;
    roads::Arms arms{};
    for (int arm = 0; arm < 4; ++arm) {
        const Pose mouth = roads::ArmMouth(center, arm);
        arms[arm] = arm == behind || arm == exit;
        if (arms[arm] || !site.town.IsFree(Moved(mouth, {0, 0, sideStreetLength - 4}), {52, 56})) continue;
        arms[arm] = true;
        LaySideStreet(site, mouth, arm == ahead ? junction.turn : 0);
    }
    site.town.AddJunction(center, arms);
    roads::DrawZebraCrossing(site.scenery, Moved(roads::ArmMouth(center, behind), {0, 0, -2}));
}

void DressBend(LevelSite& site, const Path& bend, float turn) {
    const float outside = (turn > 0 ? -1 : 1) * (roads::halfWidth + roads::pavementWidth - 1);
    constexpr float sharpTurn = 50;
    if (std::abs(turn) > sharpTurn) {
        const Pose spot = Moved(bend.At(bend.Length() / 2), {outside, roads::kerbHeight, 0});
        site.scenery.Place(Turned(spot, turn > 0 ? 145 : -145), [&](Sketch& s) { models::ChevronBoard(s, turn > 0); });
    }
    if (!site.record.conedBends) return;
    constexpr float coneSpacing = 6;
    // The front of a bus swings wide, so a right-hand bend leaves it more of the other lane.
    for (const Vec3& spot : bend.Points(turn > 0 ? -1.9f : -0.9f, coneSpacing)) markers::AddLooseCone(site.level, spot);
}

/// Now and then a car on the far side of the street, well out of the bus's way.
void DressStraight(LevelSite& site, const Path& straight) {
    constexpr float margin = 14, spacing = 16;
    for (float distance = margin; distance < straight.Length() - margin; distance += spacing) {
        if (!site.scenery.random.Chance(0.55f)) continue;
        site.scenery.Place(Turned(straight.At(distance, 1.1f - roads::halfWidth), 180), models::CarOrVan);
    }
}

/// A few people, each going up and down the pavement of a straight stretch of town.
void AddPedestrians(LevelSite& site, const Town::Zoning& zoning) {
    constexpr int most = 6;
    constexpr float shortestWalk = 30;
    Random& random = site.scenery.random;
    int count = 0;
    for (const Stretch& stretch : site.record.course.stretches) {
        const Path street = site.record.course.PathOf(stretch);
        const bool isLevel = street.At(street.Length() / 2).position.y == 0;
        if (stretch.kind == Kind::Bend || street.Length() < shortestWalk || !isLevel) continue;
        if (!StyleOf(zoning(street.End().position)).urban) continue;

        // The right-hand pavement may have a bus stop on it.
        const float side = stretch.kind == Kind::Straight && random.Chance(0.6f) ? 1 : -1;
        const Vec3 aside{side * (roads::halfWidth + 1.75f), roads::kerbHeight, 0};
        AddPedestrian(site.level, {street.End() * aside, street.At(0) * aside}, random.Int(0, 9999));
        if (++count == most) return;
    }
}

/// All the way, from just ahead of the bus.
void AddDirectionArrows(LevelSite& site) {
    constexpr float first = 7;
    const Course& course = site.record.course;
    markers::AddArrows(site.level, course.Line(site.record.startsInReverse ? 0 : first, course.path.Length()));
}

/// Each place belongs to the district of the nearest part of the route.
Town::Zoning ZoningOf(const LevelRecord& record) {
    constexpr float step = 25;
    return [&record, points = record.course.path.Points(0, step)](Vec3 position) {
        const auto nearest =
            std::ranges::min_element(points, {}, [&](Vec3 point) { return FlatDistance(point, position); });
        return record.districts[(nearest - points.begin()) * record.districts.size() / points.size()];
    };
}

}  // namespace

void DressStretch(LevelSite& site, const Stretch& stretch) {
    const Path street = site.record.course.PathOf(stretch);
    if (stretch.kind == Kind::Straight) DressStraight(site, street);
    if (stretch.kind == Kind::Bend) DressBend(site, street, stretch.turn);
    if (stretch.feature) stretch.feature->build(site, street);
}

void BuildStreetLevel(Object& level, const LevelRecord& record) {
    Scenery scenery(record.seed, record.conditions);
    Town town(scenery);
    LevelSite site{record, level, scenery, town};
    const Course& course = record.course;
    auto& route = level.Add<Route>();

    LayStreets(site);
    BuildStart(site, route);
    for (const Stretch& stretch : course.stretches) {
        const float speed = stretch.feature ? stretch.feature->speed : Route::cruisingSpeed;
        route.legs.back().Add(course.Line(stretch.from, stretch.to), speed);
    }
    BuildFinish(site, route);

    for (const Stretch& stretch : course.stretches) {
        if (stretch.kind == Kind::Junction) LayJunction(site, stretch);
    }
    for (const Stretch& stretch : course.stretches) DressStretch(site, stretch);
    AddDirectionArrows(site);

    town.KeepChaseViewClear(course.path.Shifted(roads::laneOffset));
    // A level that sets off backwards turns its far view round to look at the bus from ahead and to its left.
    if (record.startsInReverse) town.KeepViewClear(course.path.Shifted(roads::laneOffset), farViewOfReverseStart);
    const Town::Zoning zoning = ZoningOf(record);
    town.BuildUp(zoning);
    AddPedestrians(site, zoning);
    scenery.Finish(level);
}

}  // namespace kerbside
