/*
 * Checks how bodies move, rest and wake, and how rays find colliders. Tests set up blocks, give
 * bodies velocities or forces, let time run and compare the outcome with simple sums of speed and
 * time. Physics advances in steps of 0.02s while a frame lasts 1/60s, so a moving body is shown at
 * places between its steps. One test calls Step itself and so leaves frame timing out.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "support/EngineTest.h"
#include "support/PhysicsScene.h"

namespace kerbside {
namespace {

class RigidBodyTest : public EngineTest {
protected:
    static RigidBody& AddCrate(Vec3 position) { return AddBlock("crate", position).Add<RigidBody>(10); }
};

/// Drives its body along Z as a traffic car does.
struct Cruiser : Component {
    // Sets the velocity afresh in each step, so speed lost to friction or a join is made up in the
    // next; the slight downward part presses the car to the road. Needs a RigidBody on the same
    // object.
    void OnPhysicsStep() override {
        Owner().Get<RigidBody>()->MoveRotation(noRotation);
        Owner().Get<RigidBody>()->SetVelocity({0, -0.5f, 10});
    }
};

TEST_F(RigidBodyTest, ABodyIsDrawnMovingEvenlyBetweenStepsAndStopsWithTime) {
    RigidBody& body = AddCrate(Vec3(0));
    body.useGravity = false;
    body.SetVelocity({6, 0, 0});
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.Owner().Position().x;
        // The result is not used: a query between frames must not disturb the drawn position.
        PhysicsWorld::Get().RayCast({0, 5, 0}, axis::right, 1);
        RunFrames(1);
        // 6 units a second is 0.1 a frame, although a step moves the body by 0.12 and some frames
        // contain no step.
        EXPECT_NEAR(body.Owner().Position().x - before, 0.1, 0.001);
    }

    Time::SetScale(0);
    const float paused = body.Owner().Position().x;
    RunFrames(10);
    EXPECT_FLOAT_EQ(body.Owner().Position().x, paused);
}

TEST_F(RigidBodyTest, ABodyKeepsItsMotionThroughTeleportsNewParentsAndBeingSwitchedOff) {
    Object& crate = AddBlock("crate", Vec3(0));
    crate.SetActive(false);
    RigidBody& body = crate.Add<RigidBody>();
    body.useGravity = false;
    // Set while the object is inactive, the velocity has to last until it is switched on.
    body.SetVelocity({0, 0, 2});
    crate.SetActive(true);
    RunFor(1s);
    EXPECT_NEAR(crate.Position().z, 2, 0.1);

    crate.SetPosition({100, 0, 0});
    Object& holder = Object::Create("holder");
    holder.SetWorldPose({{5, 6, 7}, Euler(0, 70, 0)});
    crate.SetParent(holder);
    RunFor(1s);
    holder.SetActive(false);
    RunFor(1s);
    holder.SetActive(true);
    RunFor(1s);
    // Two of the three seconds count, at 2 units each, since the body rests while its holder is
    // off. The turned holder changes neither the crate's place nor its direction of travel.
    EXPECT_LT(glm::distance(crate.Position(), Vec3(100, 0, 4)), 0.1);
}

TEST_F(RigidBodyTest, ForceDragConstraintsAndKinematicGovernTheMotion) {
    RigidBody& body = AddCrate(Vec3(0));
    body.constraints = Constraints::FreezePositionY | Constraints::FreezeRotation;
    body.AddForce({1000, 1000, 0});
    body.SetAngularVelocity({1, 1, 1});
    RunFor(0.5s);
    // The force acts for one step on a mass of 10, and 1000 / 10 * 0.02 = 2. Y is frozen, so
    // neither the upward force nor gravity shows.
    EXPECT_LT(glm::distance(body.Velocity(), Vec3(2, 0, 0)), 0.001);
    EXPECT_EQ(body.Owner().Forward(), axis::forward);

    body.drag = 6;
    RunFor(1s);
    EXPECT_LT(body.Velocity().x, 0.01);

    body.constraints = Constraints::None;
    body.SetKinematic(true);
    body.MoveRotation(Euler(0, 90, 0));
    RunFor(1s);
    // Gravity does not move a kinematic body, so Y is exactly 0, yet MoveRotation still turns it.
    EXPECT_EQ(body.Owner().Position().y, 0);
    EXPECT_NEAR(body.Owner().Forward().x, 1, 0.001);
    body.SetKinematic(false);
    RunFor(1s);
    EXPECT_LT(body.Owner().Position().y, -1);
}

TEST_F(RigidBodyTest, ASleepingStackWakesWhenItIsDisturbed) {
    const std::function<void(Object&)> disturbances[] = {
        [](Object& floor) { floor.Destroy(); },
        [](Object& floor) {
            floor.SetPosition({0, -5, 0});
        },
        [](Object& floor) { floor.Get<Collider>()->isTrigger = true; },
        [](Object&) {
            AddBlock("ram", {-3, 0.5f, 0}).Add<RigidBody>(1000).SetVelocity({15, 1, 0});
        },
    };
    for (const auto& disturb : disturbances) {
        Object& floor = AddBlock("floor", {0, -0.5f, 0}, {20, 1, 20});
        AddCrate({0, 0.6f, 0});
        RigidBody& top = AddCrate({0, 1.8f, 0});
        RunFor(2s);
        ASSERT_TRUE(top.IsSleeping());
        // The floor's top is at 0, so the two unit crates rest with their centres at 0.5 and 1.5.
        // A crate that failed to wake would hang there once its support is gone.
        EXPECT_NEAR(top.Owner().Position().y, 1.5, 0.02);

        disturb(floor);
        RunFor(1.5s);
        EXPECT_LT(top.Owner().Position().y, 1);
        for (const Ref<Object>& root : RootObjects()) root->DestroyNow();
    }
}

TEST_F(RigidBodyTest, APileFallsExactlyAlikeEveryTime) {
    AddGround();
    const auto dropPile = [&] {
        std::vector<Ref<Object>> crates;
        for (int index = 0; index < 25; ++index) {
            crates.emplace_back(AddCrate({std::sin(index), 1 + index * 1.1f, std::cos(index * 3)}).Owner());
        }
        PhysicsWorld& physics = PhysicsWorld::Get();
        // Stepping by hand keeps frame timing out, and destroying the crates at once gives the
        // second pile the same bare ground. The places must then match exactly, not nearly.
        for (int step = 0; step < 200; ++step) physics.Step();
        std::vector<Vec3> places;
        for (const Ref<Object>& crate : crates) {
            places.push_back(crate->Position());
            crate->DestroyNow();
        }
        return places;
    };
    const std::vector<Vec3> first = dropPile();
    EXPECT_EQ(dropPile(), first);
}

TEST_F(RigidBodyTest, ADrivenBoxSlidesOverTheJoinsInARoad) {
    // Odd tiles lie 0.004 off the even ones, and the remainder keeps the sign of the tile: -25 is
    // centred at -0.504 and 1 at -0.496. The joins therefore have small steps both up and down.
    for (int tile = -25; tile < 25; ++tile) AddBlock("tile", {-200, -0.5f + tile % 2 * 0.004f, tile * 4}, {8, 1, 4});
    Object::Create("terrain").Add<MeshCollider>(Ramp(0, 200));
    std::vector<Ref<Object>> cars;
    for (const float x : {-200, 0}) {
        Object& car = AddBlock("car", {x, 0.75f, -90}, {1.8f, 1.4f, 4.2f});
        car.Add<RigidBody>(1200).constraints = Constraints::FreezeRotationX | Constraints::FreezeRotationZ;
        car.Add<Cruiser>();
        cars.emplace_back(car);
    }
    RunFor(15s);
    for (const Ref<Object>& car : cars) {
        // 15s at 10 units a second from -90 would reach 60 without any loss, so 52 to 60 allows
        // for a little friction. Half the car's height of 1.4 gives the 0.7.
        EXPECT_NEAR(car->Position().z, 56, 4);
        EXPECT_NEAR(car->Position().y, 0.7, 0.03);
    }
}

TEST_F(RigidBodyTest, ARayFindsTheNearestColliderThatItIsAskedFor) {
    AddBlock("around", Vec3(0));
    AddBlock("zone", {0, 0, 3}).Get<Collider>()->AsTrigger();
    Object& ball = Object::Create("ball");
    ball.SetPosition({0, 0, 8});
    ball.SetLocalScale(Vec3(4));
    ball.Add<SphereCollider>();
    Object& wall = AddBlock("wall", {0, 0, 12});
    wall.layer = 3;

    const auto cast = [](float reach, LayerMask layers, Triggers triggers) -> std::string {
        // The direction has length 7, yet reach and distance are in world units, as the check of
        // the hit point against the distance confirms.
        const auto hit = PhysicsWorld::Get().RayCast(Vec3(0), {0, 0, 7}, reach, layers, triggers);
        if (!hit) return "nothing";
        EXPECT_NEAR(hit->normal.z, -1, 0.01);
        EXPECT_NEAR(hit->point.z, hit->distance, 0.001);
        return fmt::format("{} {:.1f}", hit->collider->Owner().name, hit->distance);
    };
    // The ray starts inside "around", which is not reported. The zone begins at 3 - 0.5 = 2.5, and
    // the ball, with its radius of 0.5 scaled by 4, at 8 - 2 = 6.
    EXPECT_EQ(cast(50, allLayers, Triggers::Hit), "zone 2.5");
    EXPECT_EQ(cast(50, allLayers, Triggers::Ignore), "ball 6.0");
    EXPECT_EQ(cast(50, MaskOf(3), Triggers::Hit), "wall 11.5");
    EXPECT_EQ(cast(11, MaskOf(3), Triggers::Hit), "nothing");
    // No frame runs after the move, so the query itself has to see the new position.
    wall.SetPosition({0, 0, 10});
    EXPECT_EQ(cast(11, MaskOf(3), Triggers::Hit), "wall 9.5");
}

}  // namespace
}  // namespace kerbside
