#include "content/city/Traffic.h"

#include <algorithm>

#include "content/city/CityPlan.h"
#include "content/city/TrafficVehicles.h"
#include "content/city/Waterfront.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Layers.h"
#include "game/traffic/ProximityCheck.h"
#include "game/traffic/TrafficMove.h"
#include "game/traffic/WaypointDetector.h"

namespace kerbside {
namespace {

using grid::Street;

/// Only the bus can touch a car. So nothing can wedge one, and no car can push another against the bus.
void SeparateLayers() {
    using namespace layers;
    for (const auto& [first, second] :
         {std::pair{traffic, traffic}, {traffic, scenery}, {trafficSensor, scenery}, {trafficSensor, waypoint}}) {
        PhysicsWorld::Get().SetLayersCollide(first, second, false);
    }
}

Object& AddLoop(Object& traffic) {
    Object& loop = traffic.AddChild("Loop");
    loop.layer = layers::waypoint;
    loop.Add<WaypointManager>();
    return loop;
}

Object& AddPoint(Object& loop, Vec3 position, float radius = 1, const char* tag = TrafficMove::waypointTag) {
    Object& point = loop.AddChild("Point", position);
    point.tag = tag;
    point.Add<SphereCollider>(radius, axis::up * 0.7f).AsTrigger();
    return point;
}

/// Lays the points along a street's lane and round the corner at its end. Returns the one where the street ends.
Object& AddLane(Object& loop, const Street& street, grid::Turn turn) {
    constexpr float cornerStep = 3;
    const Path line = street.CenterLine();
    // These straighten a car up after a corner.
    for (const float distance : {4.0f, 9.0f}) AddPoint(loop, line.At(distance, roads::laneOffset).position);
    const int end = loop.ChildCount();
    if (turn == grid::Turn::cross) return AddPoint(loop, line.At(line.Length(), roads::laneOffset).position);

    const Path corner = Path(line.End()).Turn(90.0f * static_cast<int>(turn), roads::junctionReach);
    for (const Vec3& position : corner.Shifted(roads::laneOffset).Points(0, cornerStep)) AddPoint(loop, position);
    return loop.Child(end);
}

void AddCars(Object& traffic, const CityPlan& plan, bool night) {
    // Beyond the timed crossing, and short of the lights.
    constexpr float startingPlace = 46;
    const int lanes = static_cast<int>(grid::Streets().size());
    int lane = 0, cars = 0;
    for (const std::vector<Street>& streets : plan.TrafficLoops()) {
        Object& loop = AddLoop(traffic);
        const bool meetsCrossing = std::ranges::any_of(streets, [&](const Street& s) { return plan.HasCrossing(s); });
        for (const Street& street : streets) {
            Object& target = AddLane(loop, street, plan.TrafficTurn(street));
            // Shares the cars evenly among the lanes.
            if (++lane * plan.cars / lanes == cars) continue;
            const Pose start = street.CenterLine().At(startingPlace, roads::laneOffset);
            Object& car = traffic.AddChild("Car", start.position, start.rotation);
            BuildTrafficCar(car, cars++, night).target = target;
            if (!meetsCrossing) car.Add<ProximityCheck>();
        }
    }
}

/// A ferry steers for every other point of its loop, and counts off the marks between them.
void AddFerries(Object& traffic) {
    constexpr int points = 48, ferries = 2;
    // A missed mark would leave a ferry circling, so the marks are wide.
    constexpr float pointRadius = 2, markRadius = 9;
    const Path course =
        Path::Parse("S240 R180/40 S240 R180/40", Turned({{grid::extent.x / 2 - 120, 0, shoreline - 48}}, 90));
    const auto poseAt = [&](int point) { return course.At(course.Length() * point / points); };
    Object& loop = AddLoop(traffic);
    for (int point = 0; point < points; point += 2) {
        AddPoint(loop, poseAt(point).position, pointRadius);
        AddPoint(loop, poseAt(point + 1).position, markRadius, WaypointDetector::markTag);
    }
    for (int point = 0; point < points; point += points / ferries) {
        Object& ferry = traffic.AddChild("Ferry", poseAt(point).position, poseAt(point).rotation);
        TrafficMove& helm = BuildFerry(ferry, point);
        helm.target = loop.Child(point + 2);
        auto& lookout = ferry.Add<WaypointDetector>();
        lookout.traffic = helm;
        lookout.target = loop.Child(point + 3);
    }
}

}  // namespace

Object& AddTraffic(Object& level, const CityPlan& plan, bool night) {
    SeparateLayers();
    Object& traffic = level.AddChild("Traffic");
    traffic.SetActive(false);
    AddCars(traffic, plan, night);
    AddFerries(traffic);
    return traffic;
}

}  // namespace kerbside
