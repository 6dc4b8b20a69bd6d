/*
 * Puts stops where the bus already stands and follows people on and off: doors, seats, the count
 * aboard and the control handed back to the player. Each test begins with the first level and the
 * bus at rest. A stop starts a cut scene, and the tests check states at set moments within it, so
 * their waits are tied to the game's own timing.
 */
#include "game/passengers/Passengers.h"

#include "PlayTest.h"
#include "content/templates/people/People.h"
#include "content/templates/people/Stops.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "game/garage/BusProperties.h"
#include "game/level/GameManager.h"
#include "game/level/UIManager.h"
#include "game/passengers/CharacterMove.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

using namespace testing;

class PassengersTest : public PlayTest {
protected:
    /// Plays the first level, with the bus at rest on its starting point.
    void AtTheStart(const std::function<void(Player&, Passengers&)>& play) {
        // The options are handed to the player when Launch creates it, so they must be set before.
        options.game.platform.offline = true;
        Launch([&](Player& player) {
            StartLevel(player, Modes::easy, 1);
            player.Wait(2s);
            play(player, Passengers::OfPlayer());
        });
    }
};

bool IsCutSceneOn() {
    return UIManager::instance->cinematics->IsActive();
}

const std::string& Doors(const Passengers& bus) {
    return bus.Owner().Get<BusProperties>()->doorAnim->State();
}

/// Puts a stop where the bus stands, and waits for the bus to notice.
void StopFor(Player& player, const Passengers& bus, int people) {
    // The stop takes the bus's own pose, so the bus is in place without having to drive.
    AddPickUpStop(Object::Create("Stop"), bus.Owner().WorldPose(), people);
    ASSERT_TRUE(player.WaitFor(IsCutSceneOn, 1s));
}

// Control is back when the scene is over, the doors are shut, the panel of controls shows and
// physics moves the bus again.
void ExpectFreeToDriveOn(Player& player, const Passengers& bus) {
    ASSERT_TRUE(player.WaitFor([] { return !IsCutSceneOn(); }, 20s));
    player.Wait(0.2s);
    EXPECT_EQ(Doors(bus), "closed");
    EXPECT_TRUE(UIManager::instance->HUDPanel->IsActive());
    EXPECT_FALSE(bus.Owner().Get<RigidBody>()->IsKinematic());
}

TEST_F(PassengersTest, GroupsWalkInAndTakeTheNextSeats) {
    AtTheStart([](Player& player, Passengers& bus) {
        for (const int group : {3, 2}) {
            const int before = bus.passengersInBus;
            StopFor(player, bus, group);
            player.Wait(1.9s);
            EXPECT_EQ(Doors(bus), "opening");
            // People count as aboard only later, so while the doors open the number is unchanged.
            EXPECT_EQ(bus.passengersInBus, before);
            ExpectFreeToDriveOn(player, bus);
            EXPECT_EQ(bus.passengersInBus, before + group);
        }
        // The group of 3 takes seats 0 to 2 and the group of 2 takes seats 3 and 4, in the order
        // of the list.
        for (int seat = 0; seat < 5; ++seat) {
            const CharacterMove& passenger = *bus.characterList.at(seat);
            EXPECT_EQ(passenger.Owner().Parent()->SiblingIndex(), seat);
            EXPECT_EQ(passenger.animator->State(), "seated");
        }
    });
}

TEST_F(PassengersTest, AGroupThatWouldFillTheLastSeatStaysBehindAndTheBusDrivesOn) {
    AtTheStart([](Player& player, Passengers& bus) {
        bus.Populate(MakeCharacters());
        // Eight are aboard, so the group would fill the bus exactly: with 30 seats, 22 people
        // would make 30. That is already refused.
        StopFor(player, bus, bus.seats->ChildCount() - 8);
        ExpectFreeToDriveOn(player, bus);
        EXPECT_EQ(bus.passengersInBus, 8);
    });
}

TEST_F(PassengersTest, EverybodyLeavesLastInFirstOutAndThatWinsTheLevel) {
    AtTheStart([](Player& player, Passengers& bus) {
        bus.Populate(MakeCharacters());
        // A copy is needed because the riders are still checked after they have left the bus.
        const std::vector<Ref<CharacterMove>> riders = bus.characterList;
        const std::vector<Ref<Object>> doorPath = bus.doorPoses[0]->Children();
        AddDropOffStop(Object::Create("Stop"), bus.Owner().WorldPose());

        // The first rider gets off between 3.4 and 3.7 seconds, and it is the last in the list,
        // number 7.
        player.Wait(3.4s);
        EXPECT_EQ(bus.passengersInBus, 8);
        player.Wait(0.3s);
        EXPECT_EQ(bus.passengersInBus, 7);
        EXPECT_EQ(riders[7]->animator->State(), "walking");
        EXPECT_EQ(riders[6]->animator->State(), "seated");

        ASSERT_TRUE(player.WaitFor([&] { return bus.passengersInBus == 0; }, 5s));
        player.Wait(2.8s);
        for (const Ref<CharacterMove>& rider : riders) {
            EXPECT_GT(bus.Owner().PointToLocal(rider->Owner().Position()).x, 1.5f) << "still on the bus";
        }
        // The level is won only between 2.8 and 3.2 seconds after the count reaches zero, when the
        // riders are already clear of the bus.
        EXPECT_FALSE(GameManager::instance->isLevelComplete);
        player.Wait(0.4s);
        EXPECT_TRUE(GameManager::instance->isLevelComplete);
        // The walk out must leave the points of the door path as they were.
        EXPECT_EQ(bus.doorPoses[0]->Children(), doorPath);
        EXPECT_FALSE(riders[0]);
    });
}

TEST_F(PassengersTest, ARestartInTheMiddleOfAStopBeginsWithAnEmptyBus) {
    AtTheStart([](Player& player, Passengers& bus) {
        StopFor(player, bus, 6);
        // Waits until somebody is aboard but not for the end of the stop, so the reload falls in
        // the middle of boarding.
        ASSERT_TRUE(player.WaitFor([&] { return bus.passengersInBus > 0; }, 10s));
        Scenes::Load(Scenes::ActiveName());
        player.Wait(3s);
        // The same bus is still there after the reload, so its count and doors must have been
        // reset.
        EXPECT_EQ(bus.passengersInBus, 0);
        EXPECT_FALSE(bus.passengersBoarding);
        EXPECT_EQ(Doors(bus), "closed");
    });
}

}  // namespace
}  // namespace kerbside
