/*
 * Follows a new player through one long session: buying a bus, picking up passengers, crashing,
 * pausing, finishing the level and moving on to the next. A second launch then checks that the
 * money, the bus and the unlocked level were kept. Each stage starts from the state the one before
 * it left, so the steps cannot be reordered.
 */
#include "engine/physics/Collider.h"
#include "engine/vehicle/CarController.h"
#include "game/garage/BusProperties.h"
#include "game/garage/Garage.h"
#include "game/level/GlobalManager.h"
#include "game/level/UIManager.h"
#include "game/passengers/Passengers.h"
#include "play/MenuTest.h"
#include "playtest/Autopilot.h"

namespace kerbside {
namespace {

using MainRoad = MenuTest;

constexpr int savings = 2000;

int DrivenBus() {
    return GlobalManager::Instance()->Player()->Get<BusProperties>()->myIndex;
}

void PickPassengersUp(Player& player) {
    Autopilot autopilot(player);
    // Drives a second at a time, at most 90 times, and looks before each. Having passengers is not
    // enough: the pedal must be within reach too, so that the caller gets a bus it can drive.
    for (int second = 0; second < 90; ++second) {
        if (Passengers::OfPlayer().passengersInBus > 0 && player.CanTap("Gas")) return;
        autopilot.Drive(1s);
    }
    Fail("nobody boarded");
}

/// The kerb turns a bus back onto the road, so it takes something across the road to crash into.
void RunIntoABarrier(Player& player) {
    const Object& bus = *GlobalManager::Instance()->Player();
    Object& barrier = Object::Create("Barrier");
    barrier.SetWorldPose(bus.WorldPose() * Pose{{0, 1.5f, 20}});
    barrier.Add<BoxCollider>(Vec3(12, 3, 1));
    DriversHands hands(player);
    // The pedals are set again at every check to keep the bus accelerating. The hit counter must
    // be 0 beforehand, since any count above that ends the wait at once.
    const bool crashed = player.WaitFor([&] {
        hands.SetPedals(true, false);
        return UIManager::instance->HitCounterForEasyMode > 0;
    });
    barrier.DestroyNow();
    if (!crashed) Fail("the bus hit nothing");
}

TEST_F(MainRoad, ANewPlayerBuysABusDrivesALevelIsPaidAndFindsItAllAfterARelaunch) {
    LaunchToMenu({{"cash", savings}}, [](Player& player) {
        const int price = Garage::instance->prices.at(1);
        TapThrough(player, {"Play", "NextBus", "Buy", "Select", "easyMode", "Level1", "SkipTutorial"});
        EXPECT_EQ(Preferences::GetInt("cash"), savings - price);
        TapThrough(player, {"StartEngine"});
        EXPECT_EQ(DrivenBus(), 1);
        PickPassengersUp(player);

        // Read after boarding, so that the comparison covers the crash alone.
        const int beforeCrash = Preferences::GetInt("cash");
        RunIntoABarrier(player);
        player.Wait(2s);
        const int afterCrash = Preferences::GetInt("cash");
        EXPECT_LT(afterCrash, beforeCrash);

        player.Tap("Pause");
        Reach(player, "Resume");
        EXPECT_EQ(Time::Scale(), 0);
        TapThrough(player, {"Resume", "Respawn"});
        // An assertion that ends the play here, since "Next" and the second level depend on a
        // completed one.
        ASSERT_EQ(Autopilot(player).Drive().result, DriveReport::Result::complete);
        EXPECT_GT(Preferences::GetInt("cash"), afterCrash);

        TapThrough(player, {"Next"});
        player.UntilText("LEVEL: 2");
        EXPECT_EQ(DrivenBus(), 1);
        // Hands the balance over to the second launch, which looks for this number on the screen.
        Preferences::SetInt("CashAtQuit", Preferences::GetInt("cash"));
    });
    EXPECT_THAT(EventNames(),
                testing::IsSupersetOf({"bus2", "level_start_easy_1", "level_complete_easy_1", "level_start_easy_2"}));

    LaunchToMenu({}, [](Player& player) {
        EXPECT_TRUE(player.Sees(std::to_string(Preferences::GetInt("CashAtQuit", -1))));
        EXPECT_EQ(Garage::instance->ShownBus().SiblingIndex(), 1);
        TapThrough(player, {"Play", "Select", "easyMode"});
        // Completing level 1 opens level 2 and nothing beyond it.
        EXPECT_TRUE(player.CanTap("Level2"));
        EXPECT_FALSE(player.CanTap("Level3"));
    });
}

}  // namespace
}  // namespace kerbside
