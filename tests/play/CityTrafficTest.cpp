/*
 * Watches the city's cars for minutes of game time and counts stops, overlaps, cars off the road
 * and behaviour at lights and the crossing. A TrafficWatch gathers its cars, signals and crossing
 * when it is made, so the level must have started. Watch then samples them at a fixed step and
 * adds to the totals, which are never reset.
 */
#include "content/city/CityGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/level/PlayerBus.h"
#include "game/traffic/Chowk.h"
#include "game/traffic/Signal.h"
#include "game/traffic/TrafficMove.h"
#include "play/PlayTest.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

/// Watches every car of the city, five times a second.
class TrafficWatch {
public:
    /// Of any car, in seconds.
    float longestStop = 0;
    // These count sightings, not events: a car waiting at a red light for two seconds adds about
    // ten. Tests should compare them with zero.
    int offTheRoad = 0, overlaps = 0, waitsAtRed = 0, redLightsRun = 0, waitsAtCrossing = 0, crossingsRun = 0;

    TrafficWatch() {
        for (const Ref<Object>& vehicle : FindByName("Traffic")->Children()) {
            if (vehicle->name == "Car") cars.push_back({vehicle->Get<TrafficMove>()});
        }
    }

    void Watch(Player& player, Seconds time) {
        constexpr Seconds glance = 0.2s;
        for (; time > 0s; time -= glance) {
            player.Wait(glance);
            // How long the crossing has been held without a break; an upright barrier sets it back
            // to zero.
            heldFor = crossing->isVertical ? 0s : heldFor + glance;
            for (Car& car : cars) {
                car.stoppedFor = car.IsStopped() ? car.stoppedFor + glance.count() : 0;
                longestStop = std::max(longestStop, car.stoppedFor);
                // A car at rest for a second was checked while it came to a stop. If another runs
                // into it, the moving one's check finds the overlap.
                if (car.stoppedFor < 1) CheckPlace(*car.driver);
                CheckLights(car);
            }
        }
    }

    int Count(CarState state) const {
        return std::ranges::count(cars, state, [](const Car& car) { return car.driver->currentState; });
    }

private:
    struct Car {
        Ref<TrafficMove> driver;
        float stoppedFor = 0;

        bool IsStopped() const { return glm::length(driver->Owner().Get<RigidBody>()->Velocity()) < 1; }
    };

    void CheckPlace(const TrafficMove& driver) {
        const Object& car = driver.Owner();
        const Vec3 half = car.Get<BoxCollider>()->Size() / 2.0f;
        for (const Vec3 corner : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(-1, 0, -1)}) {
            // Each corner is raised by 1 and the ray is 2 long, so it finds ground up to 1 above
            // or below the corner.
            const Vec3 above = car.PointToWorld(half * corner) + axis::up;
            const auto ground =
                PhysicsWorld::Get().RayCast(above, -axis::up, 2, MaskOf(layers::scenery), Triggers::Ignore);
            // No ground at all counts too, and so does a surface more than 0.01 off road level,
            // such as a raised pavement. One car can add four.
            offTheRoad += !ground || std::abs(ground->point.y) > 0.01f;
        }
        for (const Car& other : cars) {
            // A car is not compared with itself. Two moving cars that overlap are counted twice,
            // once from each side.
            overlaps +=
                &*other.driver != &driver && glm::distance(other.driver->Owner().Position(), car.Position()) < 3;
        }
    }

    void CheckLights(const Car& car) {
        const Vec3 nose = car.driver->trafficDetector->Position();
        for (const Ref<Signal>& signal : signals) {
            // In the signal's own space z is negative before the line and positive beyond it.
            // Stopped at z = -1.5 is a wait; at z = 1 the light was run.
            const Vec3 place = signal->Owner().PointToLocal(nose);
            if (!signal->red || std::abs(place.x) > 2) continue;
            waitsAtRed += car.IsStopped() && place.z > -4 && place.z < 0;
            redLightsRun += place.z > 0 && place.z < 2;
        }
        // The absolute value treats both directions of approach alike.
        const Vec3 place = glm::abs(crossing->Owner().PointToLocal(nose));
        // Cars get two seconds to clear the crossing after it closes before they are judged.
        if (heldFor < 2s || place.x > roads::halfWidth) return;
        waitsAtCrossing += car.IsStopped() && place.z < 6;
        crossingsRun += place.z < 2;
    }

    std::vector<Car> cars;
    std::vector<Ref<Signal>> signals = FindByName("Level")->GetAllInChildren<Signal>();
    Ref<Chowk> crossing = FindComponent<Chowk>();
    Seconds heldFor{0};
};

using CityTraffic = PlayTest;

TEST_F(CityTraffic, FlowsForTenMinutesOnTheRoadAndObeysTheLights) {
    Launch([](Player& player) {
        StartLevel(player, Modes::traffic, 1);
        TrafficWatch traffic;
        traffic.Watch(player, 600s);
        EXPECT_LT(traffic.longestStop, 40);
        EXPECT_EQ(traffic.offTheRoad, 0);
        EXPECT_EQ(traffic.overlaps, 0);
        EXPECT_GT(traffic.waitsAtRed, 0);
        EXPECT_EQ(traffic.redLightsRun, 0);
        // The waits must be above zero, or the zero counts of lights and crossings run would prove
        // nothing.
        EXPECT_GT(traffic.waitsAtCrossing, 0);
        EXPECT_EQ(traffic.crossingsRun, 0);

        const Object& ferry = *FindByName("Ferry");
        const Vec3 before = ferry.Position();
        player.Wait(10s);
        EXPECT_GT(glm::distance(ferry.Position(), before), 20);
    });
}

TEST_F(CityTraffic, QueuesBehindAParkedBusWithoutPushingItAndClearsAfterwards) {
    Launch([](Player& player) {
        StartLevel(player, Modes::traffic, 1);
        Object& bus = playerBus::Get();
        const Pose start = bus.WorldPose();
        // Parks the bus in the lane, 30 along the street, where the cars have to queue behind it.
        bus.SetWorldPose(grid::Street{{2, 1}, grid::Heading::east}.CenterLine().At(30, roads::laneOffset));
        player.Wait(2s);
        const Vec3 parked = bus.Position();

        TrafficWatch jam;
        jam.Watch(player, 600s);
        // Some car must have stood for more than 500 of the 600 seconds.
        EXPECT_GT(jam.longestStop, 500);
        EXPECT_GT(jam.Count(CarState::blocked), 5);
        EXPECT_LT(glm::distance(bus.Position(), parked), 0.05f);
        EXPECT_EQ(jam.overlaps, 0);

        bus.SetWorldPose(start);
        jam.Watch(player, 300s);
        // A new watch is needed, since the old one keeps its longest stop of over 500 seconds. The
        // 300 seconds before it let the queue dissolve.
        TrafficWatch afterwards;
        afterwards.Watch(player, 90s);
        EXPECT_LT(afterwards.longestStop, 40);
        EXPECT_EQ(jam.offTheRoad + afterwards.offTheRoad, 0);
    });
}

}  // namespace
}  // namespace kerbside
