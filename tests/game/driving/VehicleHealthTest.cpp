/*
 * A bus is thrown at a wall, or damaged by direct calls, and its health, its controller's engine
 * and brake, its sign and the repair button are checked. Health starts at 100 and falls with
 * impacts. Low health stops the engine and holds the brake, and at zero the bus is destroyed until
 * it is restored. Damage and repair act within the call, while the sign's return needs time to
 * run.
 */
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/CarController.h"
#include "game/driving/VehicleHealth.h"
#include "game/driving/VehicleHealthSystem.h"
#include "game/menu/MainMenu.h"
#include "support/EngineTest.h"
#include "support/PhysicsScene.h"

namespace kerbside {
namespace {

/// A bus-sized box floating in front of a wall, with a sign that a hard knock hides for a while.
class VehicleHealthTest : public EngineTest {
protected:
    // The members are initialised first, so the bus already has its health when the repair system
    // is created.
    VehicleHealthTest() {
        Object::Create("Repairs").Add<VehicleHealthSystem>().restoreHealthBtn = repairButton;
        AddBlock("Wall", {0, 0, 10}, {10, 10, 1});
    }

    /// Only offroad buses take damage.
    VehicleHealth& AddHealth() {
        MainMenu::mode = Modes::offroad;
        bus.Add<BoxCollider>(Vec3(2, 2, 4));
        auto& body = bus.Add<RigidBody>(1000.0f);
        // Without gravity or drag, the bus meets the wall at the speed that `Strike` gave it.
        body.useGravity = false;
        body.drag = 0;
        bus.Add<CarController>().SetEnabled(false);
        auto& model = bus.Add<VehicleHealth>();
        // Kept disabled while the list is filled, so that the sign is already in it when the
        // component is enabled.
        model.SetEnabled(false);
        model.objectsToDisableOnCollision = {sign};
        model.SetEnabled(true);
        return model;
    }

    /// Sends the bus at the wall from its starting place, and waits until it has struck.
    void Strike(float speed) {
        bus.SetPosition({0, 0, 5});
        bus.Get<RigidBody>()->SetVelocity({0, 0, speed});
        RunFor(0.5s);
    }

    CarController& Controller() { return *bus.Get<CarController>(); }

    Object& repairButton = Object::Create("Repair");
    Object& bus = Object::Create("Bus");
    Object& sign = bus.AddChild("Sign");
    // Must stay below `bus` and `sign`: members are initialised in order of declaration, and
    // `AddHealth` uses both.
    VehicleHealth& health = AddHealth();
};

TEST_F(VehicleHealthTest, OnlyAnImpactFasterThanTwoCostsHealthAndHidesTheSignForAWhile) {
    // The limit itself is free: 2.0 costs nothing, while 10 takes 10 and leaves 90.
    for (const auto& [speed, left] : {std::pair{1.9f, 100.0f}, {2.0f, 100.0f}, {10.0f, 90.0f}}) {
        SCOPED_TRACE(speed);
        health.RestoreVehicle();
        Strike(speed);
        EXPECT_NEAR(health.currentHealth, left, 0.01f);
        EXPECT_EQ(health.isDamaged, left < 100);
        EXPECT_EQ(sign.IsActive(), left == 100);
        RunFor(3s);
        EXPECT_TRUE(sign.IsActive());
    }
}

TEST_F(VehicleHealthTest, AKnockWhileTheSignIsHiddenKeepsItHiddenForItsOwnWhile) {
    Strike(10);
    RunFor(1.5s);
    Strike(10);
    // Four seconds after the first strike began, its own wait is over, so only the second knock
    // still hides the sign.
    RunFor(1.5s);
    EXPECT_FALSE(sign.IsActive());
    RunFor(1s);
    EXPECT_FALSE(sign.IsActive());
    RunFor(0.5s);
    EXPECT_TRUE(sign.IsActive());
}

TEST_F(VehicleHealthTest, WithoutHealthTheEngineStopsAndTheBrakesHoldUntilTheRepair) {
    health.TakeDamage(19);
    EXPECT_FALSE(repairButton.IsActive());
    // Health goes from 81 to 80, which is where the repair button appears.
    health.TakeDamage(1);
    EXPECT_TRUE(repairButton.IsActive());

    // Leaves 0.5: too little to drive, but not yet destroyed. Recovering 10 gives 10.5, enough for
    // the engine to run again.
    health.TakeDamage(79.5f);
    EXPECT_FALSE(health.isDestroyed);
    EXPECT_FALSE(Controller().engineRunning);
    EXPECT_EQ(Controller().brakeInput, 1);
    health.RecoverHealth(10);
    EXPECT_TRUE(Controller().engineRunning);
    EXPECT_EQ(Controller().brakeInput, 0);

    health.TakeDamage(50);
    EXPECT_TRUE(health.isDestroyed);
    EXPECT_FALSE(sign.IsActive());
    // Once destroyed, neither recovery nor another impact changes the health. Only
    // `RestoreVehicle` brings the bus back.
    health.RecoverHealth(50);
    Strike(10);
    EXPECT_EQ(health.currentHealth, 0);
    EXPECT_FALSE(Controller().engineRunning);

    health.RestoreVehicle();
    EXPECT_EQ(health.currentHealth, 100);
    EXPECT_TRUE(sign.IsActive());
    EXPECT_TRUE(Controller().engineRunning);
    EXPECT_EQ(Controller().brakeInput, 0);
    EXPECT_FALSE(repairButton.IsActive());
}

}  // namespace
}  // namespace kerbside
