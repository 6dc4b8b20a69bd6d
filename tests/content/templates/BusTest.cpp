/*
 * Builds buses and pedestrians from their templates and runs them in simulated time. One group of
 * tests repeats for each row of the bus table and checks the parts, size, driving and extras of
 * that bus; the other works the switches of the first bus and follows single walkers. Lamps, signs
 * and walkers change as time passes, so those tests let RunFor or RunUntil advance the game before
 * they look.
 */
#include "content/templates/bus/Bus.h"

#include "content/templates/people/People.h"
#include "content/templates/people/Stops.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/CarController.h"
#include "game/garage/BusProperties.h"
#include "game/garage/FutureBusExtraScript.h"
#include "game/passengers/Passengers.h"
#include "game/passengers/PedestrianMovement.h"
#include "support/PlatformTest.h"

namespace kerbside {
namespace {

using namespace testing;

class BusTest : public PlatformTest {
protected:
    static BusProperties& AddBus(int index = 0) {
        return *Instantiate([index](Object& bus) { BuildBus(bus, index); }).Get<BusProperties>();
    }
};

class EveryBus : public BusTest, public WithParamInterface<int> {};
// Range leaves out its upper end, so 3 buses would give 0, 1 and 2. The count is read while tests
// are registered, before a fixture is set up.
INSTANTIATE_TEST_SUITE_P(Buses, EveryBus, Range(0, BusCount()));

TEST_P(EveryBus, HasAllThatTheGarageAndALevelAskOfIt) {
    const BusProperties& bus = AddBus(GetParam());
    EXPECT_TRUE(bus.HasTag("Player"));
    EXPECT_TRUE(bus.Owner().FindBelow("All Audio Sources"));
    EXPECT_TRUE(bus.steering && bus.doorAnim && bus.wipers && bus.dustPosition && bus.rearViewCam);
    // Asserted, not merely expected, because the next line reads the fifth position.
    ASSERT_THAT(bus.camPosition, SizeIs(5));
    EXPECT_NO_THROW(bus.camPosition[4]->Get<Animator>()->Play("sweep"));

    EXPECT_EQ(bus.flags->ChildCount(), KindOf(AccessoryType::Flag).count);
    EXPECT_EQ(bus.personalize->ChildCount(), KindOf(AccessoryType::Personalize).count);
    for (const Ref<Object>& wheel : bus.tyres->Children()) {
        EXPECT_EQ(wheel->ChildCount(), KindOf(AccessoryType::Tyre).count);
    }
    for (const Ref<Object>& lamps :
         {bus.headLights, bus.backLights, bus.reverseLightsOn, bus.leftIndicator, bus.rightIndicator}) {
        EXPECT_THAT(lamps->Get<MeshRenderer>()->mesh->Indices(), Not(IsEmpty())) << lamps->name;
    }

    const Ref<Passengers> passengers = bus.Owner().Get<Passengers>();
    EXPECT_GT(passengers->seats->ChildCount(), mostPassengers);
    ASSERT_THAT(passengers->doorPoses, Not(IsEmpty()));
    // The bus stands at the origin, so an x beyond half its width puts the first point of each
    // door path outside, on the right-hand side.
    for (const Ref<Object>& path : passengers->doorPoses) EXPECT_GT(path->Child(0).Position().x, busWidth / 2);
}

TEST_P(EveryBus, FitsTheStreetsAndHasASoundBodyOfItsOwn) {
    Object& bus = AddBus(GetParam()).Owner();
    const Ref<BoxCollider> hull = bus.Get<BoxCollider>();
    // The box may sit off centre, so its far end is the offset plus half the length: 0.5 and 11
    // give 6.
    EXPECT_LE(std::abs(hull->Center().z) + hull->Size().z / 2, longestBus / 2);
    EXPECT_LE(hull->Center().y + hull->Size().y / 2, tallestBus);

    const auto bodyOf = [](Object& object) { return object.FindBelow("Body")->Get<MeshRenderer>()->mesh; };
    EXPECT_NE(bodyOf(bus), bodyOf(AddBus(GetParam()).Owner())) << "a dent would show on the next bus too";
    for (const Vertex& vertex : bodyOf(bus)->Vertices()) {
        ASSERT_TRUE(std::isfinite(glm::length(vertex.position)) && std::isfinite(glm::length(vertex.normal)));
    }
}

TEST_P(EveryBus, StandsStillUntilALevelTakesItAndThenDrives) {
    Object& bus = AddBus(GetParam()).Owner();
    RunFor(1s);
    // There is no ground yet, so a bus whose body was already free would have begun to fall.
    EXPECT_EQ(bus.Position(), Vec3(0));

    // The box is 1 thick and centred at -0.5, which puts its top at y 0. It has to be there before
    // the body is set free.
    Object::Create("Ground").Add<BoxCollider>(Vec3(400, 1, 400), Vec3(0, -0.5f, 0));
    CarController& controller = *bus.Get<CarController>();
    controller.body->SetKinematic(false);
    controller.SetEnabled(true);
    controller.engineRunning = true;
    controller.gasInput = 1;
    RunFor(5s);
    EXPECT_GT(bus.Position().z, 10);
    EXPECT_NEAR(bus.Position().y, 0, 0.1f);
}

TEST_P(EveryBus, ScrollsItsDestinationSignAndWearsWhatItsRowGivesIt) {
    const BusRecord& row = BusRecords()[GetParam()];
    BusProperties& bus = AddBus(GetParam());
    const MaterialPtr sign = bus.Owner().FindBelow("Signs")->Get<MeshRenderer>()->material;
    RunFor(2s);
    // Over the 2 seconds the sign moves 0.05 or 0.1 a second, so a slow sign runs at half speed.
    EXPECT_NEAR(sign->textureOffset.x, row.slowSign ? 0.1f : 0.2f, 0.01f);
    EXPECT_EQ(static_cast<bool>(bus.Owner().Get<FutureBusExtraScript>()), row.specialLivery);
    EXPECT_EQ(static_cast<bool>(bus.Owner().FindBelow("Curtains")), row.curtains);
    EXPECT_EQ(bus.hasCurtains, row.curtains);
}

TEST_F(BusTest, IndicatorsFollowTheSwitches) {
    struct Case {
        /// Left, Right and Hazard.
        std::string_view presses;
        bool left, right;
    };
    // Pressing one side during hazard leaves hazard for that side: HL lights the left only, a
    // second L turns it off, and an H after HL lights both again.
    for (const Case& test : {Case{"L", true, false},
                             {"LL", false, false},
                             {"RL", true, false},
                             {"H", true, true},
                             {"HH", false, false},
                             {"LH", true, true},
                             {"HL", true, false},
                             {"HR", false, true},
                             {"HLL", false, false},
                             {"HLH", true, true}}) {
        BusProperties& bus = AddBus();
        for (const char press : test.presses) {
            press == 'L' ? bus.LeftIndicator() : press == 'R' ? bus.RightIndicator() : bus.BothIndicators();
        }
        EXPECT_EQ(bus.leftIndicator->IsActive(), test.left) << test.presses;
        EXPECT_EQ(bus.rightIndicator->IsActive(), test.right) << test.presses;
        EXPECT_EQ(bus.indicatorState, test.left && test.right) << test.presses;
    }
}

TEST_F(BusTest, HazardLightsBlinkInStepAndAreOffInTheNextLevel) {
    BusProperties& bus = AddBus();
    // Asks the renderer, because a side that is switched on keeps its object active through the
    // dark part of a blink.
    const auto isLit = [](const Ref<Object>& side) { return side->Get<MeshRenderer>()->IsLive(); };
    // The left side gets a head start of 0.3 seconds, so the hazards agree only if both sides take
    // up a common beat.
    bus.LeftIndicator();
    RunFor(0.3s);
    bus.BothIndicators();
    for (const bool lit : {false, true}) {
        ASSERT_TRUE(RunUntil([&] { return isLit(bus.leftIndicator) == lit; }, 1s));
        EXPECT_EQ(isLit(bus.rightIndicator), lit);
    }

    bus.Owner().SetActive(false);
    bus.Owner().SetActive(true);
    EXPECT_FALSE(isLit(bus.leftIndicator) || isLit(bus.rightIndicator));
}

TEST_F(BusTest, WipersAreHeardOnlyWhileTheyRun) {
    BusProperties& bus = AddBus();
    for (const bool running : {true, false}) {
        // The call toggles: the first starts the wipers and the second stops them.
        bus.TurnWipersOn();
        EXPECT_EQ(bus.wipers->IsEnabled(), running);
        EXPECT_EQ(bus.wipers->Owner().Get<AudioSource>()->IsPlaying(), running);
    }
}

TEST_F(BusTest, APedestrianGoesRoundTheLoopAgainAndAgain) {
    const std::vector<Vec3> loop{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    const Ref<PedestrianMovement> walker = AddPedestrian(Object::Create("Street"), loop, 1).Get<PedestrianMovement>();
    // After point 2 comes 0, and the change back to 1 means that the walker has just reached the
    // start, which is why it must be near the origin below.
    for (const int next : {1, 2, 0, 1}) ASSERT_TRUE(RunUntil([&] { return walker->ArrayIndex() == next; }, 15s));
    EXPECT_LE(glm::length(walker->Owner().Position()), 2.1f);
}

TEST_F(BusTest, APedestrianWithNowhereToGoDoesNotHangTheGame) {
    // The two points are only 1 apart. RunFor has to return, and the walker must stay within 3 of
    // the origin.
    const Object& walker = AddPedestrian(Object::Create("Street"), {{0, 0, 0}, {0, 0, 1}}, 1);
    RunFor(5s);
    EXPECT_LT(glm::length(walker.Position()), 3);
}

}  // namespace
}  // namespace kerbside
