/*
 * Places cars, signals and waypoints as colliders on a road, lets the physics run and checks when
 * cars stop, wait and drive on. A car's detector is a trigger ahead of its nose, and signals and
 * waypoints are triggers too, so the behaviour comes out of overlaps. The waiting times in the
 * tests rest on a cruising speed of about 10 and on the distances chosen, so they have to change
 * together. Two more tests cover the switching of a group of signals and the change between night
 * and day.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderSettings.h"
#include "game/level/GlobalManager.h"
#include "game/traffic/DayTimeManager.h"
#include "game/traffic/PlayerTrafficDetector.h"
#include "game/traffic/ProximityCheck.h"
#include "game/traffic/SignalSystem.h"
#include "game/traffic/TrafficDetector.h"
#include "game/traffic/TrafficMove.h"
#include "support/PhysicsScene.h"
#include "support/PlatformTest.h"

namespace kerbside {
namespace {

// Car bodies are on this layer and TrafficMove's mask holds it alone. The detector is on layer 0,
// outside the mask.
constexpr int blockingLayer = 2;

/// A straight road along Z.
class TrafficTest : public PlatformTest {
protected:
    static Object& AddTrigger(const char* tag, float z) {
        Object& trigger = AddBlock(tag, {0, 0, z});
        trigger.tag = tag;
        trigger.Get<BoxCollider>()->AsTrigger();
        return trigger;
    }

    // The order of places is the order of driving: a car that reaches child 0 is sent on to child
    // 1.
    static Object& AddLoop(std::initializer_list<float> places) {
        Object& loop = Object::Create("Loop");
        for (const float z : places) AddTrigger(TrafficMove::waypointTag, z).SetParent(loop);
        loop.Add<WaypointManager>();
        return loop;
    }

    static TrafficMove& AddCar(float z, Object& target) {
        const auto pattern = [&](Object& car) {
            car.tag = TrafficMove::carTag;
            car.layer = blockingLayer;
            car.Add<BoxCollider>(Vec3(2, 1, 4));
            // Holds the car at its height without a road surface to stand on, and keeps it
            // pointing along Z.
            car.Add<RigidBody>(100.0f).constraints = Constraints::FreezePositionY | Constraints::FreezeRotation;
            car.Add<AudioSource>();
            // The body is 4 long, so its nose is at 2. The detector's box reaches from 2.1 to 5.1,
            // just clear of the car's own collider.
            Object& detector = car.AddChild("Detector", {0, 0, 2.1f});
            detector.tag = TrafficDetector::detectorTag;
            detector.layer = 0;
            detector.Add<BoxCollider>(Vec3(2, 1, 3), Vec3(0, 0, 1.5f)).AsTrigger();
            detector.Add<TrafficDetector>();
            auto& driver = car.Add<TrafficMove>();
            driver.target = target;
            driver.trafficDetector = detector;
            driver.trafficLayer = MaskOf(blockingLayer);
        };
        return *Instantiate(pattern, Pose{{0, 0, z}}).Get<TrafficMove>();
    }

    // Starts at red. The lamps are assigned first, since TurnLightsOn switches them.
    static Signal& AddSignal(float z) {
        Object& light = AddTrigger(Signal::signalTag, z);
        auto& signal = light.Add<Signal>();
        for (auto* lamp : {&signal.redLights, &signal.orangeLights, &signal.greenLights})
            *lamp = light.AddChild("Lamp");
        signal.TurnLightsOn("red");
        return signal;
    }

    static float SpeedOf(const TrafficMove& car) { return car.Owner().Get<RigidBody>()->Velocity().z; }

    // Too far off to be reached within a test, so cars that aim at it simply drive straight on.
    Object& farPoint = AddLoop({900, -900}).Child(0);
};

TEST_F(TrafficTest, OnlyItsOwnTargetSendsACarOnEvenIfItWasReachedWithTheDriverOff) {
    Object& loop = AddLoop({20, 900});
    // A waypoint of another loop, which lies in the way before the car's own target at 20.
    AddLoop({10});
    TrafficMove& car = AddCar(0, loop.Child(0));
    RunFor(1.2s);
    EXPECT_NEAR(SpeedOf(car), 10, 0.1f);
    EXPECT_EQ(car.index, 0);

    car.SetEnabled(false);
    // Puts the car at its target while the driver is off. The arrival must not be lost, yet it may
    // only count once the driver is on again.
    car.Owner().SetPosition({0, 0, 18});
    RunFor(1s);
    EXPECT_EQ(car.index, 0);
    car.SetEnabled(true);
    RunFor(0.1s);
    EXPECT_EQ(car.target, Ref<Object>(loop.Child(1)));
}

TEST_F(TrafficTest, AQueueWaitsAtRedAndTheFirstCarLeavesAtOnceOnGreen) {
    Signal& signal = AddSignal(10);
    TrafficMove& first = AddCar(0, farPoint);
    TrafficMove& second = AddCar(-12, farPoint);
    RunFor(1.8s);
    EXPECT_EQ(first.currentState, CarState::waiting);
    EXPECT_EQ(second.currentState, CarState::waiting);

    signal.TurnLightsOn("green");
    // No frame has run since the light changed: the call itself empties the list and releases the
    // first car.
    EXPECT_TRUE(signal.currentCars.empty());
    EXPECT_EQ(first.currentState, CarState::notBlocked);
    RunFor(0.5s);
    EXPECT_GT(SpeedOf(first), 9);
    // The second car gets no such release and starts later, once the first has moved away.
    EXPECT_LT(SpeedOf(second), 1);
    EXPECT_TRUE(RunUntil([&] { return SpeedOf(second) > 9; }, 2s));
}

TEST_F(TrafficTest, ASignalListsACarOnlyWhileItsNoseIsInside) {
    Signal& signal = AddSignal(10);
    signal.TurnLightsOn("green");
    TrafficMove& car = AddCar(0, farPoint);
    const auto isListed = [&] { return std::ranges::count(signal.currentCars, Ref<TrafficMove>(car)) > 0; };
    EXPECT_TRUE(RunUntil(isListed, 2s));
    // The light is green, so being listed must not hold the car up.
    EXPECT_EQ(car.currentState, CarState::notBlocked);
    EXPECT_TRUE(RunUntil([&] { return !isListed(); }, 2s));
    EXPECT_GT(SpeedOf(car), 9);
}

TEST_F(TrafficTest, AtGreenACarWithTheBusInFrontIsBlockedUntilTheBusHasGone) {
    Signal& signal = AddSignal(10);
    TrafficMove& car = AddCar(0, farPoint);
    RunFor(1.8s);
    ASSERT_EQ(signal.currentCars.size(), 1);
    // The bus is 4 long and centred 6 ahead of the car, so it spans 4 to 8: clear of the nose at 2
    // but inside the detector's box.
    Object& bus = AddBlock("Bus", car.Owner().PointToWorld({0, 0, 6}), {2, 2, 4});
    bus.tag = "Player";
    bus.Add<RigidBody>().SetKinematic(true);
    // Lets the physics report the overlap before the light changes.
    RunFor(0.1s);

    signal.TurnLightsOn("green");
    EXPECT_EQ(car.currentState, CarState::blocked);
    RunFor(4s);
    EXPECT_LT(SpeedOf(car), 0.1f);
    bus.SetPosition({0, 0, 500});
    EXPECT_TRUE(RunUntil([&] { return SpeedOf(car) > 9; }, 2.1s));
}

TEST_F(TrafficTest, ARedLightWithoutAStopLineHoldsACarOnlyUntilItsNextLook) {
    AddSignal(10);
    TrafficMove& car = AddCar(0, farPoint);
    RunFor(2s);
    EXPECT_LT(SpeedOf(car), 0.1f);
    // The signal is still red, but the car drives off between 2 and 3 seconds after the start.
    // Tests that need it standing at red therefore look at 1.8 seconds.
    RunFor(1s);
    EXPECT_GT(SpeedOf(car), 9);
}

TEST_F(TrafficTest, ACarBehindTheBusIsBlockedUnlessTheBusWaitsAtRed) {
    for (const bool isAtRed : {false, true}) {
        Object& bus = AddBlock("Bus", {0, 0, 20}, {2, 2, 10});
        bus.tag = "Player";
        bus.Add<RigidBody>().SetKinematic(true);
        bus.Add<PlayerTrafficDetector>();
        // The bus spans 15 to 25, so its front is inside this signal.
        if (isAtRed) AddSignal(24);
        TrafficMove& car = AddCar(0, farPoint);
        RunFor(10s);
        EXPECT_EQ(car.currentState, isAtRed ? CarState::waiting : CarState::blocked);
        // The rear of the bus is at 15 and the car's nose is 2 ahead of its centre, so at 13 they
        // would touch.
        EXPECT_LT(car.Owner().Position().z, 13);

        bus.Destroy();
        car.Owner().Destroy();
        // Lets the destruction take effect before the next round builds on the same spot.
        RunFrames(1);
    }
}

TEST_F(TrafficTest, ACarDrivesOnlyWithinFourHundredMetresOfTheBus) {
    Object& bus = Object::Create("Bus");
    GlobalManager::Instance()->SetPlayer(bus);
    TrafficMove& car = AddCar(0, farPoint);
    car.Owner().Add<ProximityCheck>();
    // Going from 401 to 399 shows that the driver is first switched off and then on again.
    for (const float distance : {401.0f, 399.0f}) {
        bus.SetPosition({distance, 0, 0});
        RunFrames(3);
        EXPECT_EQ(car.IsEnabled(), distance < 400);
    }
}

TEST_F(TrafficTest, SignalsTakeTurnsAndStandStillWhileTheirGroupIsOff) {
    const std::vector<Ref<Signal>> signals{AddSignal(0), AddSignal(10), AddSignal(20)};
    Object& junction = Instantiate([&](Object& object) { object.Add<SignalSystem>().signals = signals; });
    const auto shown = [&] {
        std::string colors;
        for (const Ref<Signal>& signal : signals) {
            if (signal->redLights->IsActive()) colors += 'r';
            if (signal->orangeLights->IsActive()) colors += 'o';
            if (signal->greenLights->IsActive()) colors += 'g';
        }
        return colors;
    };
    // The waits add up to 4.8, 5.2, 7.2, 14.2 and 21.2 seconds. Each signal's turn thus lasts
    // about 7 seconds, and the first turns orange near the fifth.
    for (const auto& [wait, colors] :
         {std::pair{4.8s, "grr"}, {0.4s, "orr"}, {2.0s, "rgr"}, {7.0s, "rrg"}, {7.0s, "grr"}}) {
        RunFor(wait);
        EXPECT_EQ(shown(), colors);
    }
    junction.Get<SignalSystem>()->SetEnabled(false);
    // Longer than a turn of 7 seconds, so a system still running would have moved on.
    RunFor(8s);
    EXPECT_EQ(shown(), "grr");
}

TEST_F(TrafficTest, NightAndDayAlternateFromStartToStart) {
    for (const bool night : {true, false, true}) {
        // Clears the sky of the last round, which would otherwise pass for this round's.
        RenderSettings::Get().ResetForScene();
        Object& lamp = Object::Create("Lamp");
        lamp.SetActive(false);
        // A new manager is made each round, so the alternation has to be remembered outside the
        // component.
        auto& manager = Object::Create("DayTime").Add<DayTimeManager>();
        manager.HeadLights = {lamp};
        manager.birds = Object::Create("Birds");
        manager.NightSky = std::make_shared<Sky>();
        RunFrames(1);
        EXPECT_EQ(lamp.IsActive(), night);
        EXPECT_EQ(manager.birds->IsActive(), !night);
        EXPECT_EQ(RenderSettings::Get().sky == manager.NightSky, night);
    }
}

}  // namespace
}  // namespace kerbside
