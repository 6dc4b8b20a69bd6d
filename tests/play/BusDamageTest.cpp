/*
 * Damages the bus, by ramming a wall or through TakeDamage, and follows health, dents and the
 * repair panel through repair and restart. Dents are measured against a copy of the mesh's
 * positions taken before the first blow. The helpers look the bus up at each call, so they also
 * serve after a restart.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/driving/VehicleHealth.h"
#include "game/level/PlayerBus.h"
#include "play/LevelSteps.h"
#include "play/PlayTest.h"
#include "playtest/Autopilot.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

using BusDamage = PlayTest;

VehicleHealth& Health() {
    return *playerBus::Get().Get<VehicleHealth>();
}

// Returns a copy, so a result kept by a test stays as it was while the mesh is bent.
std::vector<Vec3> Bodywork() {
    return Health().vehicleRenderer->mesh->Positions();
}

float DeepestDent(const std::vector<Vec3>& undamaged) {
    const std::vector<Vec3> now = Bodywork();
    float deepest = 0;
    // Vertices are compared by index, so both lists must come from the same model. A mesh with
    // more vertices than the copy makes at() throw.
    for (std::size_t i = 0; i < now.size(); ++i) deepest = std::max(deepest, glm::distance(now[i], undamaged.at(i)));
    return deepest;
}

/// From the start, takes a run at a wall.
void Ram(Player& player) {
    // Each run begins at the same place, which keeps the blows alike.
    player.Tap("Respawn");
    player.Wait(2s);
    Object& wall = Object::Create("Wall");
    wall.SetWorldPose(playerBus::Get().WorldPose() * Pose{{0, 2, 34}});
    wall.Add<BoxCollider>(Vec3(4, 4, 1));
    player.Hold("Gas");
    player.Wait(6s);
    player.Release("Gas");
    // The wall has to go at once, or it would stand in the way of the next run and of the
    // autopilot.
    wall.DestroyNow();
    player.Wait(1s);
}

void Wreck(Player& player) {
    // The first blow takes between 10 and 25 points of 100, so ten runs are enough if the later
    // ones do as much. Health below 1 ends the loop, and the bus must then count as destroyed.
    for (int run = 0; run < 10 && Health().currentHealth >= 1; ++run) Ram(player);
    ASSERT_TRUE(Health().isDestroyed);
}

TEST_F(BusDamage, ABusIsDentedWreckedAndRepairedForCoins) {
    Launch([](Player& player) {
        StartLevel(player, Modes::offroad, 2);
        const std::vector<Vec3> undamaged = Bodywork();
        EXPECT_TRUE(player.Sees("100%"));
        Ram(player);
        EXPECT_THAT(Health().currentHealth, testing::AllOf(testing::Gt(75), testing::Lt(90)));
        EXPECT_GT(DeepestDent(undamaged), 0.2f);

        Wreck(player);
        EXPECT_LE(DeepestDent(undamaged), Health().rigidBodyMaxDamage + 0.001f);
        // Nothing taps Repair between this and RepairWithCoins below, so the panel has to come
        // back by itself for a wrecked bus.
        player.Tap("RepairPanelClose");
        const Vec3 wreckedAt = playerBus::Get().Position();
        player.Hold("Gas");
        player.Wait(2s);
        player.Release("Gas");
        EXPECT_LT(glm::distance(playerBus::Get().Position(), wreckedAt), 0.5f);

        // One coin short of the price: the repair is refused and the bus stays a wreck. With
        // exactly 500 it succeeds and leaves 0.
        Preferences::SetInt("cash", 499);
        player.Tap("RepairWithCoins");
        EXPECT_TRUE(player.Sees("Cash not available"));
        EXPECT_TRUE(Health().isDestroyed);
        Preferences::SetInt("cash", 500);
        player.Tap("RepairWithCoins");
        EXPECT_EQ(Preferences::GetInt("cash"), 0);
        EXPECT_EQ(DeepestDent(undamaged), 0);
        EXPECT_TRUE(player.Sees("100%"));
        EXPECT_FALSE(player.CanTap("Repair"));
        EXPECT_EQ(Autopilot(player).Drive().result, DriveReport::Result::complete);
    });
}

TEST_F(BusDamage, AVideoRepairsTheBusOnlyIfItIsWatchedToItsEnd) {
    Launch([](Player& player) {
        StartLevel(player, Modes::offroad, 2);
        // 100 - 19 leaves 81, where no repair is offered yet. One point more makes 80, and the
        // button appears. The frame in between lets the screen take up the new health.
        Health().TakeDamage(19);
        player.RunFrame();
        EXPECT_FALSE(player.CanTap("Repair"));
        Health().TakeDamage(1);
        player.RunFrame();
        player.Tap("Repair");
        player.WatchVideo("RepairWithVideo", false);
        EXPECT_TRUE(player.Sees("80%"));

        // The broken-off video left 80, so this brings health to exactly 0.
        Health().TakeDamage(80);
        const int cash = Preferences::GetInt("cash");
        player.WatchVideo("RepairWithVideo");
        EXPECT_EQ(Preferences::GetInt("cash"), cash);
        EXPECT_TRUE(player.Sees("100%"));
        EXPECT_EQ(Autopilot(player).Drive().result, DriveReport::Result::complete);
    });
}

TEST_F(BusDamage, OfflineThereIsNoVideoAndARestartBringsAWholeBus) {
    Launch([](Player& player) {
        player.SetOnline(false);
        StartLevel(player, Modes::offroad, 2);
        const std::vector<Vec3> undamaged = Bodywork();
        Wreck(player);
        player.Tap("RepairWithVideo");
        EXPECT_TRUE(player.Sees("ad not available"));

        player.Tap("RepairPanelClose");
        player.Tap("Pause");
        CloseAdsUntil(player, "Restart");
        TapForLevel(player, "Restart");
        EXPECT_TRUE(player.Sees("100%"));
        EXPECT_EQ(DeepestDent(undamaged), 0);
        // A second blow shows that the bus brought by the restart can be damaged like the first.
        Ram(player);
        EXPECT_FALSE(player.Sees("100%"));
        EXPECT_GT(DeepestDent(undamaged), 0.2f);
    });
}

TEST_F(BusDamage, NothingOfItShowsWithTheSwitchOffOrInAnotherMode) {
    // Each pair changes one thing: the mode with the switch left alone, then the switch in the
    // mode that has damage.
    for (const auto& [mode, remote] : {std::pair{Modes::easy, "{}"}, {Modes::offroad, R"({"Bus_Repair": "False"})"}}) {
        SetRemoteConfig(remote);
        Launch([&](Player& player) {
            StartLevel(player, mode, 1);
            const std::vector<Vec3> undamaged = Bodywork();
            Ram(player);
            EXPECT_EQ(Health().currentHealth, 100);
            EXPECT_EQ(DeepestDent(undamaged), 0);
            EXPECT_FALSE(player.Sees("%"));
        });
    }
}

}  // namespace
}  // namespace kerbside
