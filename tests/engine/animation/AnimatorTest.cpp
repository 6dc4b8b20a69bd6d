/*
 * Drives an animator through small state graphs and checks when states change and callbacks fire
 * as time runs, stops or is scaled.
 */
#include "engine/animation/Animator.h"

#include "support/EngineTest.h"

namespace kerbside {
namespace {

class Animation : public EngineTest {
protected:
    Object& door = Object::Create("door");
    Animator& animator = door.Add<Animator>();
    int events = 0;
};

TEST_F(Animation, ATriggerWaitsForItsStateAndAnEndEventFiresOnce) {
    animator.AddState("shut");
    animator.AddState("opening", 1s).Move(door, {{0, Vec3(0)}, {1, Vec3(2)}}, Ease::Linear).Call(1s, [&] { ++events; });
    animator.AddState("open");
    animator.GoOnTrigger("open", "opening");
    animator.GoAtEnd("opening", "open");
    animator.GoOnTrigger("close", "shut", "open");

    // Both triggers are set at once, but close applies only in open, so it has to wait until
    // opening has ended by itself.
    animator.Trigger("open");
    animator.Trigger("close");
    RunFor(0.5s);
    // Half of the linear second has passed, so the door is half way from 0 to 2.
    EXPECT_NEAR(door.LocalPosition().x, 1, 1e-3);
    animator.SetEnabled(false);
    RunFor(2s);
    EXPECT_EQ(events, 0);
    animator.SetEnabled(true);
    RunFor(2s);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(animator.State(), "shut");
}

TEST_F(Animation, ALoopFollowsItsParameterAndTheTimeScaleAndStartsOverWithItsObject) {
    animator.AddState("standing");
    animator.AddLoop("walking", 1s).Call(0.5s, [&] { ++events; });
    animator.GoWhen("pace", 0.5f, "walking");
    // A value equal to the threshold is enough to start the walking.
    animator.SetFloat("pace", 0.5f);
    RunFor(3s);
    EXPECT_EQ(events, 3);

    Time::SetScale(0);
    RunFor(1s);
    EXPECT_EQ(events, 3);
    // Real time ignores the scale of 0, so one more round adds the fourth event.
    animator.usesRealTime = true;
    RunFor(1s);
    EXPECT_EQ(events, 4);

    door.SetActive(false);
    EXPECT_EQ(animator.State(), "standing");
}

}  // namespace
}  // namespace kerbside
