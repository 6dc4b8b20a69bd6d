/*
 * Checks which objects hear of a contact, in what order and with what details. Tests place blocks,
 * zones and floating bodies, run frames so that physics can step, and then read what the Witness
 * components were told. Enters and exits are kept by name and in order, while stays are merely
 * counted. Take empties a witness's list; tests that read the list directly see its whole history.
 */
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/EngineTest.h"
#include "support/PhysicsScene.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Writes down the beginnings and ends of its contacts, and counts the rest.
struct Witness : Component {
    std::vector<std::string> seen;
    int stays = 0;
    Collision firstHit;
    std::function<void(Collider&)> onEnter;

    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    void OnTriggerEnter(Collider& other) override {
        seen.push_back("enter " + other.Owner().name);
        // Runs last, as it may destroy this very component.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.Owner().name); }
    void OnCollisionEnter(const Collision& collision) override {
        // Later hits must not overwrite the speed and contact points of the first.
        if (!firstHit.collider) firstHit = collision;
        seen.push_back("hit " + collision.Other().name);
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { seen.push_back("leave " + collision.Other().name); }
};

class ContactTest : public EngineTest {
protected:
    static Object& AddZone(std::string name, Vec3 position = Vec3(0)) {
        Object& zone = AddBlock(std::move(name), position, Vec3(2));
        zone.Get<Collider>()->AsTrigger();
        return zone;
    }
    static RigidBody& AddFloater(std::string name, Vec3 position = Vec3(0)) {
        RigidBody& body = AddBlock(std::move(name), position).Add<RigidBody>();
        body.useGravity = false;
        return body;
    }
    // Three frames last 0.05s and a physics step 0.02s, so at least two steps fall within them.
    void Settle() { RunFrames(3); }
};

TEST_F(ContactTest, ATriggerReportsOnlyWhatReallyOverlapsIt) {
    struct Case {
        std::function<Collider&(Object&)> add;
        /// Inside the trigger's bounding box, but clear of the trigger.
        Vec3 nearMiss;
    };
    // The probe is a unit cube. Turned by 45 degrees, the long box reaches about 3.5 along both X
    // and Z, but the corner around (2.5, -2.5) is empty. The sphere's radius is 3, and the probe's
    // nearest corner at (2.2, 2.2) is 3.11 from its centre. Comparing bounding boxes alone would
    // report both.
    const Case cases[] = {
        {[](Object& zone) -> Collider& { return zone.Add<BoxCollider>(Vec3(1, 1, 9)); }, {2.5f, 0, -2.5f}},
        {[](Object& zone) -> Collider& { return zone.Add<SphereCollider>(3); }, {2.7f, 0, 2.7f}},
        {[](Object& zone) -> Collider& { return zone.Add<MeshCollider>(Ramp(0.5f, 8)); }, {0, 1.5f, 0}},
    };
    for (const Case& shape : cases) {
        Object& zone = Object::Create("zone");
        zone.SetRotation(Euler(0, 45, 0));
        shape.add(zone).AsTrigger();
        Witness& witness = zone.Add<Witness>();
        RigidBody& probe = AddFloater("probe", shape.nearMiss);
        probe.SetKinematic(true);

        Settle();
        EXPECT_THAT(witness.Take(), IsEmpty());
        probe.Owner().SetPosition(Vec3(0));
        Settle();
        EXPECT_THAT(witness.Take(), ElementsAre("enter probe"));
        probe.Owner().SetPosition(shape.nearMiss);
        Settle();
        EXPECT_THAT(witness.Take(), ElementsAre("exit probe"));

        // Both go at once, so the next shape and probe do not meet these.
        zone.DestroyNow();
        probe.Owner().DestroyNow();
    }
}

TEST_F(ContactTest, ContactsReachTheCollidersObjectAndTheBodysEvenWhenDisabled) {
    Object& car = Object::Create("car");
    Object& detector = car.AddChild("holder").AddChild("detector");
    detector.Add<BoxCollider>().AsTrigger();
    Witness& onDetector = detector.Add<Witness>();
    Witness& between = detector.Parent()->Add<Witness>();
    Witness& onCar = car.Add<Witness>();
    onCar.SetEnabled(false);
    Witness& onSignal = AddZone("signal").Add<Witness>();
    Settle();
    EXPECT_THAT(onSignal.seen, IsEmpty()) << "neither trigger has a body yet";

    // The body makes the detector part of the car, two levels up. Callbacks go to the object with
    // the collider and to the one with the body, skipping the holder between them, and a disabled
    // component still gets them. The signal is told of the detector, not of the car.
    car.Add<RigidBody>().useGravity = false;
    // Lies five units away, clear of the signal, so it adds no second enter.
    car.Add<BoxCollider>(Vec3(1), Vec3(0, 0, -5));
    Settle();
    EXPECT_THAT(onDetector.seen, ElementsAre("enter signal"));
    EXPECT_THAT(onCar.seen, ElementsAre("enter signal"));
    EXPECT_THAT(onSignal.seen, ElementsAre("enter detector"));
    EXPECT_THAT(between.seen, IsEmpty());
}

TEST_F(ContactTest, ASleepingBodyStaysInATriggerEveryStepAndNoticesOneThatMoves) {
    RigidBody& body = AddFloater("crate");
    Witness& witness = body.Owner().Add<Witness>();
    Object& gate = Object::Create("gate");
    AddZone("zone").SetParent(gate);
    RunFor(1s);
    ASSERT_TRUE(body.IsSleeping());

    witness.stays = 0;
    RunFor(1s);
    // Physics runs 50 steps a second, and a sleeping body must still get a stay in each.
    EXPECT_NEAR(witness.stays, 50, 1);
    // The zone moves and switches off through its parent, so changes higher up the tree have to
    // reach the collider too.
    gate.SetPosition({50, 0, 0});
    Settle();
    gate.SetPosition(Vec3(0));
    Settle();
    gate.SetActive(false);
    Settle();
    EXPECT_THAT(witness.seen, ElementsAre("enter zone", "exit zone", "enter zone", "exit zone"));
}

TEST_F(ContactTest, ACallbackMayRemoveEitherSideOrThrow) {
    struct Case {
        std::function<void(Object& bus, Collider& coin)> action;
        std::size_t entersSeen;
    };
    // The bus has two colliders in the coin, so a second call is pending when the first one acts.
    const Case cases[] = {
        {[](Object&, Collider& coin) { coin.Owner().DestroyNow(); }, 1},
        {[](Object&, Collider& coin) { coin.DestroyNow(); }, 1},
        {[](Object&, Collider& coin) { coin.Owner().SetActive(false); }, 1},
        {[](Object& bus, Collider&) { bus.SetActive(false); }, 1},
        {[](Object& bus, Collider&) { bus.DestroyNow(); }, 1},
        {[](Object&, Collider&) { Fail("broken"); }, 2},
    };
    for (const Case& test : cases) {
        Object& level = Object::Create("level");
        Object& bus = AddFloater("bus").Owner();
        bus.SetParent(level);
        bus.Add<SphereCollider>();
        AddZone("coin").SetParent(level);
        std::size_t enters = 0;
        bus.Add<Witness>().onEnter = [&](Collider& coin) {
            ++enters;
            test.action(bus, coin);
        };
        // Another listener on the same object, so a removal by the first happens while more than
        // one component is to be told.
        bus.Add<Witness>();

        Settle();
        EXPECT_EQ(enters, test.entersSeen);
        level.DestroyNow();
    }
    // A throw does not stop the remaining calls: both enters happen, and each logs its own error.
    EXPECT_THAT(TakeErrors(), ElementsAre("broken", "broken"));
}

TEST_F(ContactTest, ContactsComeInTheOrderThatTheCollidersWereMade) {
    Witness& witness = AddFloater("bus").Owner().Add<Witness>();
    std::vector<std::string> expected;
    for (int index = 0; index < 30; ++index) {
        // The sine scatters the zones along X, about 0, 0.84, 0.91 and 0.14 for the first four, so
        // sorting by place would give another order than creation.
        expected.push_back("enter " + AddZone(std::to_string(index), Vec3(std::sin(index), 0, 0)).name);
    }
    Settle();
    EXPECT_EQ(witness.seen, expected);
}

TEST_F(ContactTest, BothSidesOfAHitLearnWhereAndHowHard) {
    // The wall's near face is at z = 5, where the contact point is expected. At 25 units a second
    // the bumper moves half a unit a step, so 0.4s is enough to arrive.
    Witness& onWall = AddBlock("wall", {0, 0, 5.5f}, {10, 10, 1}).Add<Witness>();
    Object& car = Object::Create("car");
    car.AddChild("bumper").Add<BoxCollider>();
    RigidBody& body = car.Add<RigidBody>();
    body.useGravity = false;
    body.SetVelocity({0, 0, 25});
    Witness& onCar = car.Add<Witness>();
    RunFor(0.4s);

    // Each side gets the data from its own view. The relative velocity is the other's minus the
    // receiver's, -25 for the car and 25 for the wall, and the normal points towards the receiver.
    for (const auto& [hit, sense] : {std::pair(onCar.firstHit, -1), std::pair(onWall.firstHit, 1)}) {
        EXPECT_NEAR(hit.relativeVelocity.z, 25 * sense, 0.01);
        ASSERT_FALSE(hit.contacts.empty());
        EXPECT_NEAR(hit.contacts[0].normal.z, sense, 0.01);
        EXPECT_NEAR(hit.contacts[0].point.z, 5, 0.06);
    }
    // The collision holds the collider that was struck, on the bumper, while Other() gives the
    // body's object, the car.
    EXPECT_EQ(onWall.firstHit.collider->Owner().name, "bumper");
    EXPECT_GT(onCar.stays, 0);
    body.SetVelocity({0, 0, -5});
    RunFor(0.2s);
    EXPECT_THAT(onCar.seen, ElementsAre("hit wall", "leave wall"));
    EXPECT_THAT(onWall.seen, ElementsAre("hit car", "leave car"));
}

TEST_F(ContactTest, LayersThatAreKeptApartPassThroughEachOther) {
    // The ghost has layer 1 and the others layer 2, so the order of the pair does not matter. The
    // rule covers triggers as well: "hidden" must stay as silent as "curtain".
    PhysicsWorld::Get().SetLayersCollide(2, 1, false);
    RigidBody& body = AddFloater("ghost");
    body.Owner().layer = 1;
    body.SetVelocity({0, 0, 10});
    Witness& witness = body.Owner().Add<Witness>();
    AddBlock("curtain", {0, 0, 2}).layer = 2;
    AddZone("hidden", {0, 0, 3}).layer = 2;
    AddZone("zone", {0, 0, 6});
    AddBlock("wall", {0, 0, 7});
    RunFor(1s);
    EXPECT_THAT(witness.seen, UnorderedElementsAre("enter zone", "hit wall"));
}

}  // namespace
}  // namespace kerbside
