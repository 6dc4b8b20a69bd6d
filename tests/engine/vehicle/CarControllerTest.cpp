/*
 * Drives two rigged buses through simulated physics and checks speed, path, tilt and rest against
 * bounds. DriveUntil is the base: it advances the simulation until a condition holds, records the
 * worst tilt on the way and returns the elapsed time, and DriveFor and ExpectStill build on it.
 * Inputs stay as set until a test changes them, so gas, brake and steering carry over from one
 * drive to the next. Speed is in km/h and ForwardVelocity in metres a second, hence the factor
 * 3.6.
 */
#include "engine/vehicle/CarController.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BodyJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/vehicle/VehicleRig.h"
#include "support/EngineTest.h"
#include "support/PhysicsScene.h"

namespace kerbside {
namespace {

const VehicleRig smallBus{.mass = 4000, .bodySize = {2.3f, 2.5f, 8}, .bodyCenter = {0, 1.5f, 0}, .wheelbase = 4};
const VehicleRig doubleDecker{.mass = 14000, .bodySize = {2.5f, 4, 11}, .bodyCenter = {0, 2.3f, 0}, .wheelbase = 5.6f};

class CarControllerTest : public EngineTest, public testing::WithParamInterface<VehicleRig> {
protected:
    CarControllerTest() { car.engineRunning = true; }

    /// The seconds that it takes.
    float DriveUntil(const std::function<bool()>& condition) {
        const float start = Time::Now();
        EXPECT_TRUE(RunUntil([&] {
            // Updated whenever the condition is polled and not reset between drives, so a check of
            // worstTilt covers the whole test up to that point.
            worstTilt = std::max(worstTilt, AngleBetween(bus.Up(), axis::up));
            return condition();
        }));
        return Time::Now() - start;
    }
    void DriveFor(float seconds) {
        // The end is fixed when the lambda is made; computed inside the body, it would move along
        // with the clock.
        DriveUntil([end = Time::Now() + seconds] { return Time::Now() >= end; });
    }
    void ChooseFastestPreset() {
        car.engineTorque = 10000;
        car.maxSpeed = 110;
    }
    void ExpectStill() {
        const Pose before = bus.WorldPose();
        DriveFor(5);
        EXPECT_LT(glm::distance(bus.Position(), before.position), 0.005);
        EXPECT_LT(glm::distance(bus.Up(), before.rotation * axis::up), 0.001);
    }

    Object& ground = AddGround();
    Object& bus = Object::Create("bus");
    CarController& car = RigVehicle(bus, GetParam());
    float worstTilt = 0;
};

INSTANTIATE_TEST_SUITE_P(Buses, CarControllerTest, testing::Values(smallBus, doubleDecker));

TEST_P(CarControllerTest, AcceleratesHoldsTopSpeedStopsAndReverses) {
    car.gasInput = 1;
    EXPECT_NEAR(DriveUntil([&] { return car.Speed() >= 40; }), 6, 2);
    DriveFor(8);
    for (int second = 0; second < 5; ++second) {
        EXPECT_NEAR(car.Speed(), 60, 3);
        DriveFor(1);
    }
    EXPECT_NEAR(bus.Position().x, 0, 0.1);
    // 60 km/h is 16.7 m/s. At 315 turns a minute, or 5.25 a second, that is 3.17 m a turn, a wheel
    // of about half a metre in radius.
    EXPECT_NEAR(car.rearWheels[0]->Rpm(), 315, 15);

    const float brakingPoint = bus.Position().z;
    car.gasInput = 0;
    car.brakeInput = 1;
    DriveFor(4);
    EXPECT_NEAR(bus.Position().z - brakingPoint, 20, 10);
    ExpectStill();

    // After this change of gear the same gas input drives backwards, and the forward velocity
    // turns negative.
    car.Run(car.ChangingGear(-1));
    car.brakeInput = 0;
    car.gasInput = 1;
    DriveFor(8);
    EXPECT_NEAR(car.ForwardVelocity() * 3.6f, -20, 1);

    car.gasInput = 0;
    DriveFor(7);
    ExpectStill();
}

TEST_P(CarControllerTest, TurnsTightlyAtLowSpeedAndStaysUprightAtFullLockFlatOut) {
    car.maxSpeed = 15;
    car.gasInput = car.steerInput = 1;
    // A right turn swings the heading from +Z over +X and -Z to -X. This stops just past half a
    // turn and the next drive just past a full one, so the two points lie opposite each other on
    // the circle and half their distance is its radius.
    DriveUntil([&] { return bus.Forward().z < 0 && bus.Forward().x < 0; });
    const Vec3 start = bus.Position();
    DriveUntil([&] { return bus.Forward().x > 0; });
    EXPECT_GT(start.x, 10) << "it turned right";
    EXPECT_NEAR(glm::distance(bus.Position(), start) / 2, 8, 0.4);

    ChooseFastestPreset();
    car.steerInput = 0;
    DriveUntil([&] { return car.Speed() > 105; });
    for (const float lock : {1, -1, 1, -1}) {
        car.steerInput = lock;
        DriveFor(2);
        EXPECT_LT(AngleBetween(car.body->Velocity(), bus.Forward()), 6) << "the tail stays in line";
    }
    car.brakeInput = 1;
    DriveFor(5);
    EXPECT_LT(worstTilt, 4);
}

TEST_P(CarControllerTest, ClimbsASteepHillAndStandsStillOnOne) {
    for (const float grade : {0.1f, 0.2f}) {
        Object& hill = Object::Create("hill");
        hill.Add<MeshCollider>(Ramp(grade, 160));
        bus.SetWorldPose({{0, 0, -10}});
        car.brakeInput = 0;
        car.gasInput = 1;
        EXPECT_LT(DriveUntil([&] { return bus.Position().z > 30; }), 12);

        car.gasInput = 0;
        car.brakeInput = 1;
        DriveFor(3);
        ExpectStill();
        // With the brake released and no gas, the bus must still hold on the slope.
        car.brakeInput = 0;
        ExpectStill();
        car.gasInput = 1;
        DriveFor(5);
        EXPECT_GT(car.Speed(), 12) << "it pulls away again";
        // The next, steeper hill is built in the same place, so this one must go first.
        hill.DestroyNow();
    }
}

TEST_P(CarControllerTest, SettlesSoonAfterARespawnFromAbove) {
    // The trigger's top is at y = 0.5. Wheels that took it for ground would leave the bus too high
    // for the 2 cm check below.
    AddBlock("checkpoint", {30, 0, 0}, {20, 1, 20}).Get<Collider>()->AsTrigger();
    car.gasInput = 1;
    DriveFor(2);
    car.gasInput = 0;
    // While kinematic, the body hangs where it is put instead of falling. Once released it must
    // land on that spot, so its earlier speed must not carry it away.
    car.body->SetKinematic(true);
    bus.SetWorldPose({{30, 3.5f, 0}, Euler(0, 90, 0)});
    DriveFor(0.2f);
    EXPECT_FALSE(car.frontWheels[0]->IsGrounded());

    car.body->SetKinematic(false);
    DriveFor(2);
    EXPECT_TRUE(car.frontWheels[0]->IsGrounded());
    EXPECT_LT(glm::distance(bus.Position(), Vec3(30, 0, 0)), 0.02);
    ExpectStill();
}

TEST_P(CarControllerTest, RidesOverAKerbWithoutLosingSpeed) {
    // Turned by 30 degrees, so the wheels meet the 12 cm step one after another.
    AddBlock("pavement", {0, 0.06f, 60}, {400, 0.12f, 12}).SetRotation(Euler(0, 30, 0));
    car.gasInput = 1;
    DriveUntil([&] { return bus.Position().z > 80; });
    EXPECT_GT(car.Speed(), 55);
    EXPECT_LT(worstTilt, 5);
    EXPECT_LT(AngleBetween(bus.Forward(), axis::forward), 2);
}

TEST_P(CarControllerTest, SlidesAlongALowRailThatItMeetsAtAnAngle) {
    // The pieces join end to end into 400 m of rail, and the joints must not catch the body. The
    // near face is at x = 11.85, so a position beyond 11 would mean that the bus has climbed it.
    for (int piece = 0; piece < 80; ++piece) AddBlock("rail", {12, 0.4f, piece * 5}, {0.3f, 0.8f, 5});
    bus.SetRotation(Euler(0, 20, 0));
    car.gasInput = 1;
    DriveFor(15);
    EXPECT_LT(bus.Position().x, 11);
    EXPECT_GT(car.Speed(), 50);
    EXPECT_LT(worstTilt, 6);
}

TEST_P(CarControllerTest, ALowRailStopsItHeadOnAtAnySpeed) {
    ChooseFastestPreset();
    AddBlock("rail", {0, 0.4f, 0}, {40, 0.8f, 0.3f});
    car.gasInput = 1;
    // At 110 km/h the bus covers about 30 m a second, so long runs that differ by 0.2 m can meet
    // the 0.3 m thick rail at different points of a physics step.
    for (const float runUp : {20.0f, 200.0f, 200.2f, 200.4f}) {
        bus.SetWorldPose({{0, 0, -runUp}});
        DriveUntil([&] { return bus.Position().z > -6; });
        DriveFor(2);
        // The near face is at z = -0.15, so the 8 m bus, with its nose 4 m ahead, comes to rest at
        // -4.15 with the gas still on.
        EXPECT_NEAR(bus.Position().z, -GetParam().bodySize.z / 2 - 0.15, 0.2);
    }
    EXPECT_LT(worstTilt, 6);
}

TEST_P(CarControllerTest, ACrashIntoAPoleDoesNotVaultIt) {
    ChooseFastestPreset();
    // The pole stands 0.8 m to the right of the bus's middle line, inside its half width of 1.15
    // or 1.25 m.
    Object::Create("pole").Add<BoxCollider>(Vec3(0.24f, 6, 0.24f), Vec3(0.8f, 3, 250));
    car.gasInput = 1;
    DriveUntil([&] { return bus.Position().z > 240; });
    DriveFor(0.5f);
    EXPECT_LT(car.Speed(), 60);
    DriveFor(2);
    EXPECT_LT(worstTilt, 6);
}

TEST_P(CarControllerTest, NosedIntoAWallAtAnAngleItDrivesOffWhenSteeredAwayButHeadOnItMustReverse) {
    // A kerb with its pavement, and the wall behind it on the right, a metre thick. In a bend a street's wall is made
    // of straight pieces that meet at an angle, and there the front corner meets the joint between two of them.
    AddBlock("pavement", {8.5f, 0.06f, 0}, {3, 0.12f, 1000});
    const auto buildWall = [](float bend) {
        constexpr float length = 40;
        const Vec3 joint{10.5f, 2, 0};
        std::vector<Ref<Object>> pieces{AddBlock("wall", joint - axis::forward * (length / 2), {1, 4, length})};
        // A block is placed by its centre, so the centre goes half a length along the turned
        // direction. That keeps the near end at the joint.
        Object& turned = AddBlock("wall", joint + Euler(0, bend, 0) * axis::forward * (length / 2), {1, 4, length});
        turned.SetRotation(Euler(0, bend, 0));
        pieces.emplace_back(turned);
        return pieces;
    };
    const VehicleRig& rig = GetParam();
    const float nose = rig.bodyCenter.z + rig.bodySize.z / 2;
    const struct {
        float angle;
        // Degrees; positive turns the wall away from the road.
        float bend;
        // Along the wall from the joint.
        float corner;
    } cases[] = {{30, 0, 5}, {45, 0, 5}, {90, 0, 5}, {30, 7.5f, -0.2f}, {45, 7.5f, -0.2f}, {30, -7.5f, -0.2f}};
    for (const auto& [angle, bend, corner] : cases) {
        const std::vector<Ref<Object>> wall = buildWall(bend);
        // The front corner nearest the wall just touches it.
        const float sine = std::sin(Radians(angle));
        const float cosine = std::cos(Radians(angle));
        // Where the front right corner lies after the turn. For the small bus at 30 degrees, reach
        // is 1.15 * 0.866 + 4 * 0.5 = 3.0 and ahead is 4 * 0.866 - 1.15 * 0.5 = 2.89. The bus then
        // stands at x = 6.98, which leaves 2 cm to the wall's face at x = 10.
        const float reach = rig.bodySize.x / 2 * cosine + nose * sine;
        const float ahead = nose * cosine - rig.bodySize.x / 2 * sine;
        car.body->SetKinematic(true);
        bus.SetWorldPose({{10 - 0.02f - reach, 0, corner - ahead}, Euler(0, angle, 0)});
        DriveFor(0.1f);
        car.body->SetKinematic(false);
        car.gasInput = car.steerInput = 1;
        DriveFor(2);
        const std::string where = fmt::format("{} degrees, a bend of {}, {} m from the joint", angle, bend, corner);
        // At a slant it may slide along the wall instead.
        if (angle == 90) {
            EXPECT_LT(car.Speed(), 2) << where << ": the wall stops it";
        }

        car.steerInput = -1;
        DriveFor(4);
        if (angle < 90) {
            EXPECT_GT(car.ForwardVelocity() * 3.6f, 15) << where << ": it drives off forward";
        } else {
            EXPECT_LT(car.Speed(), 1) << "head on, it stays at the wall";
        }
        car.gasInput = car.steerInput = 0;
        for (const Ref<Object>& piece : wall) piece->DestroyNow();
    }
}

TEST_P(CarControllerTest, LeftPressedAgainstAWallOnASideSlopeItStandsStill) {
    // The slope falls away to the left; the bus has been driven into a wall ahead, and a post at its low front corner.
    constexpr float grade = 0.2f, across = 30;
    Object& hill = Object::Create("hill");
    hill.Add<MeshCollider>(Ramp(grade, 200));
    hill.SetRotation(Euler(0, 90, 0));
    const VehicleRig& rig = GetParam();
    // The turned ramp rises along +X, so at x = 30 the ground is 30 * 0.2 = 6 m high, and the bus,
    // facing Z, stands across the slope.
    const float nose = rig.bodyCenter.z + rig.bodySize.z / 2, side = rig.bodySize.x / 2, floor = across * grade;
    const struct {
        const char* what;
        Vec3 center, size;
        float steer;
    } walls[] = {
        {"a wall ahead", {across, floor + 2, nose + 0.6f}, {12, 4, 1}, 0},
        {"a post at the low front corner", {across - side - 0.1f, floor + 2, nose - 0.2f}, {0.2f, 4, 0.2f}, -1}};
    for (const auto& [what, center, size, steer] : walls) {
        bus.SetWorldPose({{across, floor + 0.3f, 0}});
        car.brakeInput = 1;
        DriveFor(3);
        car.brakeInput = 0;
        Object& wall = AddBlock("wall", center, size);
        car.gasInput = 0.3f;
        car.steerInput = steer;
        DriveFor(1.5f);
        car.gasInput = car.steerInput = 0;
        DriveFor(1);
        const Vec3 before = bus.Position();
        // A slow creep shows only over a long time, so this allows 2 mm in 20 seconds, tighter
        // than ExpectStill.
        DriveFor(20);
        EXPECT_LT(glm::distance(bus.Position(), before), 0.002) << what;
        wall.DestroyNow();
    }
}

TEST_P(CarControllerTest, AScrapeAlongAWallIsNotAStringOfHits) {
    struct HitCounter : Component {
        int hits = 0;
        void OnCollisionEnter(const Collision&) override { ++hits; }
    };
    const HitCounter& counter = bus.Add<HitCounter>();
    AddBlock("wall", {8, 3, 0}, {1, 6, 1000});
    bus.SetRotation(Euler(0, 10, 0));
    car.gasInput = 1;
    DriveFor(20);
    // Contact that broke and began again would count anew. Zero is refused too, so the bus must
    // really have met the wall.
    EXPECT_THAT(counter.hits, testing::AnyOf(1, 2)) << "the nose, and perhaps the tail";
}

TEST_P(CarControllerTest, AWreckGrindsToAHaltAndDrivesAgainOnceRepaired) {
    const auto switchWheels = [&](bool on) {
        for (const Ref<WheelCollider>& wheel : bus.GetAllInChildren<WheelCollider>()) wheel->SetEnabled(on);
    };
    car.gasInput = 1;
    DriveFor(5);
    // The gas stays on throughout. Without wheels the bus must come to rest on its body, and
    // later, with the wheels back, the stopped engine alone must keep it standing.
    switchWheels(false);
    DriveFor(4);
    EXPECT_LT(car.Speed(), 0.1);

    switchWheels(true);
    car.engineRunning = false;
    DriveFor(2);
    EXPECT_NEAR(bus.Position().y, 0, 0.02);
    EXPECT_LT(car.Speed(), 0.1);
    car.engineRunning = true;
    DriveFor(2);
    EXPECT_GT(car.Speed(), 10);
}

TEST_P(CarControllerTest, ABendShowsInTheWheelsAndBodyworkUnlessTheJointIsLocked) {
    Object& tyre = bus.AddChild("tyre");
    car.frontWheels[0]->model = tyre;
    car.steeringWheel = bus.AddChild("steering wheel");
    DriveFor(1);
    const float idlePitch = car.engineSound->pitch;

    car.maxSpeed = 25;
    car.gasInput = 1;
    car.steerInput = 0.4f;
    DriveFor(6);
    // Turns a world direction into the bus's own frame, with x to its right. Steering right
    // carries the tyre's right vector from +X towards -Z, and a body that leans outwards tips its
    // up vector towards -X.
    const auto local = [&](Vec3 direction) { return glm::inverse(bus.Rotation()) * direction; };
    EXPECT_LT(local(tyre.Right()).z, -0.1) << "the tyre points right";
    EXPECT_GT(local(car.steeringWheel->Up()).x, 0.5) << "the wheel is turned clockwise";
    EXPECT_LT(local(car.chassis->Up()).x, -0.005) << "the bodywork leans outwards";
    EXPECT_GT(car.engineSound->pitch, idlePitch + 0.3f);

    // Gas and steering stay as they were, so the lean can vanish only through the locked joint.
    bus.GetInChildren<BodyJoint>()->angularXMotion = JointMotion::Locked;
    DriveFor(2);
    EXPECT_NEAR(local(car.chassis->Up()).x, 0, 0.0005);
}

}  // namespace
}  // namespace kerbside
