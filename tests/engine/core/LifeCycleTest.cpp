/*
 * Checks when components hear their callbacks as objects are built, switched, destroyed, loaded
 * with a scene or suspended. A Probe appends each callback to the shared list, and a test compares
 * that list, in order, with what it expects. Started brings a probe past its first frame and
 * empties the list, so a test sees just what its own steps cause. Hooks hung on a probe act from
 * inside a callback, while the engine is still busy with the frame.
 */
#include "engine/core/Scenes.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::vector<std::string> calls;

// Hands over the notes and leaves the list empty, so each check covers what happened since the
// last one.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

/// Notes each callback as "name.Callback", then does whatever the test hung on it.
class Probe : public Component {
public:
    explicit Probe(int order = 0) : order(order) {}
    // Keyed by the bare callback name, such as "Update", without the owner's name. A key that
    // matches no callback never runs.
    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& callback) {
        // The note is made before the hook runs, so whatever the hook sets off is listed after it:
        // switching off inside Enable gives "a.Enable", then "a.Disable".
        calls.push_back(Owner().name + "." + callback);
        if (on.contains(callback)) on[callback]();
    }
    int Order() const override { return order; }
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnSuspend(bool suspended) override { Note(suspended ? "Suspend" : "Resume"); }
    void OnFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }

    int order;
};

class LifeCycle : public EngineTest {
protected:
    // The list is global and outlives the fixture, so notes left by an earlier test in the same
    // process are dropped here.
    LifeCycle() { calls.clear(); }

    // The frame run here also updates probes made earlier, and their notes are dropped too. Tests
    // therefore hang their hooks after starting the probes they need, or a hook would fire early
    // and unseen.
    Probe& Started(const std::string& name) {
        Probe& probe = Object::Create(name).Add<Probe>();
        RunFrames(1);
        TakeCalls();
        return probe;
    }
};

TEST_F(LifeCycle, ABuildIsWiredWholeAndThenWokenByOrderAndTree) {
    Build([] {
        Object& a = Object::Create("a");
        Object::Create("c").Add<Probe>();
        a.AddChild("b").Add<Probe>();
        Object::Create("early").Add<Probe>(-1);
        Object::Create("disabled").Add<Probe>().SetEnabled(false);
        Object& off = Object::Create("off");
        off.Add<Probe>();
        off.SetActive(false);
        EXPECT_THAT(calls, IsEmpty());
    });
    // Each order is finished before the next: -1 is created and enabled first, then order 0 has
    // its creates before its enables. Tree order puts b before c, because b hangs under a, which
    // was made before c. A disabled component is still created, while one on an inactive object
    // hears nothing.
    EXPECT_THAT(TakeCalls(), ElementsAre("early.Create", "early.Enable", "b.Create", "c.Create", "disabled.Create",
                                         "b.Enable", "c.Enable"));
    // Start waits for the next frame, where the starts all come before the first update.
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("early.Start", "b.Start", "c.Start", "early.Update", "b.Update", "c.Update"));
}

TEST_F(LifeCycle, SwitchingActsInsideTheCallAndNeverRepeatsCreateOrStart) {
    Object& parent = Object::Create("parent");
    Started("a").Owner().SetParent(parent);
    parent.SetActive(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Disable"));
    RunFrames(1);
    parent.SetActive(true);
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Enable", "a.Update"));
}

TEST_F(LifeCycle, AnObjectThatSwitchesItselfOffWhileWakingNeverStarts) {
    Instantiate([](Object& object) {
        object.name = "a";
        // The whole tree is created before anything is enabled, so b hears Create. It is never
        // enabled, because its parent is already off when its turn would come.
        object.Add<Probe>().on["Enable"] = [&object] { object.SetActive(false); };
        object.AddChild("b").Add<Probe>();
    });
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Create", "b.Create", "a.Enable", "a.Disable"));
}

TEST_F(LifeCycle, DestroyWaitsForTheEndOfTheFrameAndTheImmediateFormDoesNot) {
    const Ref<Probe> a = Started("a"), b = Started("b"), c = Started("c");
    // The closure sits in a's own map and is read after a is destroyed, so the component's memory
    // has to last until its callback returns, though the reference already tests empty. b is
    // merely marked, so it still updates in this frame and ends after that.
    a->on["Update"] = [&] {
        b->Owner().Destroy();
        c->Owner().DestroyNow();
        a->Owner().DestroyNow();
        EXPECT_TRUE(b && !c && !a);
    };
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Update", "c.Disable", "c.Destroy", "a.Disable", "a.Destroy", "b.Update",
                                         "b.Disable", "b.Destroy"));
    // A new object must not make the old references valid again.
    Started("newcomer");
    EXPECT_FALSE(a || b || c);
}

TEST_F(LifeCycle, AChildDestroyedWithItsParentIsDestroyedOnceWhateverTheOrderAndForm) {
    using Form = std::pair<std::string, std::function<void(Probe&)>>;
    const Form objectForms[]{
        {"at the end of the frame", [](Probe& probe) { probe.Owner().Destroy(); }},
        {"at once", [](Probe& probe) { probe.Owner().DestroyNow(); }},
    };
    const Form childForms[]{
        objectForms[0],
        objectForms[1],
        {"by its component at the end of the frame", [](Probe& probe) { probe.Destroy(); }},
        {"by its component at once", [](Probe& probe) { probe.DestroyNow(); }},
    };
    // Two orders, four ways for the child and two for the parent give 16 cases, and each must
    // yield one Disable and one Destroy per probe.
    for (const bool childFirst : {true, false}) {
        for (const auto& [childForm, destroyChild] : childForms) {
            for (const auto& [parentForm, destroyParent] : objectForms) {
                Probe& parent = Started("parent");
                const Ref<Probe> child = parent.Owner().AddChild("child").Add<Probe>();
                RunFrames(1);
                TakeCalls();
                if (childFirst) destroyChild(*child);
                destroyParent(parent);
                // A child that went with its parent at once is simply gone.
                if (!childFirst && child) destroyChild(*child);
                RunFrames(1);
                std::vector<std::string> endings = TakeCalls();
                // With the deferred forms a probe may still update in its last frame, so updates
                // are left out of the comparison.
                std::erase(endings, "child.Update");
                std::erase(endings, "parent.Update");
                EXPECT_THAT(endings,
                            UnorderedElementsAre("parent.Disable", "parent.Destroy", "child.Disable", "child.Destroy"))
                    << "child " << childForm << ", parent " << parentForm << (childFirst ? ", child first" : "");
            }
        }
    }
}

TEST_F(LifeCycle, AMissingObjectIsALogLineAndTheFrameGoesOn) {
    Probe &a = Started("a"), &b = Started("b");
    Started("c");
    // Each mistake ends its own callback with a logged error, and "c.Update" shows that the frame
    // carried on.
    a.on["Update"] = [] { Ref<Object>()->SetActive(true); };
    b.on["Update"] = [&] { b.Owner().Child(3); };
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Update", "b.Update", "c.Update"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty reference"), "b has no child 3"));
}

TEST_F(LifeCycle, AHeldSceneReplacesTheOldOneOnlyWhenAllowedAndSparesWhatOutlivesIt) {
    Scenes::Register("First", [] {});
    Scenes::Register("Second", [] { Object::Create("new").Add<Probe>(); });
    Started("old");
    Started("kept").Owner().OutliveScene();

    const auto loading = Scenes::LoadHeld("Second");
    RunFrames(3);
    EXPECT_FLOAT_EQ(loading->Progress(), 0.9f);
    EXPECT_TRUE(FindByName("old"));
    TakeCalls();

    // One frame does the whole swap: old goes without a last update, then new is created, started
    // and updated. The kept object is neither ended nor started again.
    loading->AllowActivation();
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("old.Disable", "old.Destroy", "new.Create", "new.Enable", "new.Start",
                                         "kept.Update", "new.Update"));
    EXPECT_FLOAT_EQ(loading->Progress(), 1);
    // Indices count registrations from zero, so Second is 1.
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
    EXPECT_THROW(Scenes::Load("Third"), std::runtime_error);
}

TEST_F(LifeCycle, SuspendAndFocusAlternateStrictlyAndNothingRunsInBetween) {
    Started("a");
    const float suspendedAt = Time::Now();
    // Resuming a running engine and suspending it twice must add no callback. Suspending takes the
    // focus away first, hence Blur before Suspend, and the five frames in between neither update
    // anything nor move the clock.
    engine.SetSuspended(false);
    engine.SetSuspended(true);
    engine.SetSuspended(true);
    engine.SetFocused(true);
    RunFrames(5);
    engine.SetSuspended(false);
    engine.SetFocused(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Blur", "a.Suspend", "a.Resume", "a.Focus"));
    EXPECT_EQ(Time::Now(), suspendedAt);
}

TEST_F(LifeCycle, AnEventSkipsListenersThatLeftOrDiedWhileItWasRaised) {
    Event<int> event;
    Probe &a = Started("a"), &b = Started("b"), &c = Started("c");
    int sum = 0;
    // Drops b's connection, destroys c and then throws. A call to either listener would add 100,
    // so a sum of 7 proves that just the ownerless one followed.
    event.Connect(a, [&](int) {
        event.Disconnect(b);
        c.DestroyNow();
        Fail("first listener");
    });
    event.Connect(b, [&](int) { sum += 100; });
    event.Connect(c, [&](int) { sum += 100; });
    event.Connect([&](int value) { sum += value; });
    event.Raise(7);
    EXPECT_EQ(sum, 7);
    EXPECT_THAT(TakeErrors(), ElementsAre("first listener"));
}

}  // namespace
}  // namespace kerbside
