/*
 * Checks when routines and scheduled calls run, and what ends them. An Actor writes the current
 * frame number into its marks, so a wait is tested by the exact frame it ends on, at 60 frames a
 * second. Routines begin through Run and resume as the test runs frames, while scheduled calls
 * name a member function and need no coroutine.
 */
#include "support/EngineTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;

class Actor : public Component {
public:
    std::vector<std::int64_t> marks;
    RoutineHandle handle;
    bool gate = false;

    void Mark() { marks.push_back(Time::FrameCount()); }
    // No frame has the number -1, so a call that should have been cancelled stands out.
    void Spoil() { marks.push_back(-1); }

    Routine MarkAfter(Pause pause) {
        co_await pause;
        Mark();
    }
    // The action is taken by value so that the coroutine keeps its own copy; the caller's
    // temporary is gone by the first resume.
    Routine EveryFrame(std::function<void()> action) {
        for (;;) {
            co_await NextFrame();
            action();
        }
    }
    Routine EveryKindOfWait() {
        Mark();
        co_await MarkAfter(Wait(0.5s));
        co_await MarkAfter(NextFrame());
        co_await MarkAfter(EndOfFrame());
        co_await MarkAfter(WaitReal(1s));
        co_await MarkAfter(WaitUntil([this] { return gate; }));
    }
    Routine Throwing() {
        co_await NextFrame();
        Fail("broken step");
    }
    Routine AwaitThrowing() {
        co_await Throwing();
        Mark();
    }
};

/// Another component's member would be called on the wrong object, so the compiler refuses it.
template <class Caller, auto member>
concept CanSchedule = requires(Caller& caller) {
    Component::Schedule(caller, member, 1s);
    Component::ScheduleRepeating(caller, member, 1s, 1s);
    Component::CancelScheduled(caller, member);
};

class Understudy : public Actor {
public:
    void Bow() {}
};

class Stranger : public Component {
public:
    void Mark() {}
};

static_assert(CanSchedule<Actor, &Actor::Mark>);
// A derived caller may use a base member but not the reverse, and an equal name in an unrelated
// class does not help.
static_assert(CanSchedule<Understudy, &Actor::Mark>);
static_assert(!CanSchedule<Actor, &Understudy::Bow>);
static_assert(!CanSchedule<Actor, &Stranger::Mark>);

class Routines : public EngineTest {
protected:
    Actor& actor = Object::Create("actor").Add<Actor>();
};

TEST_F(Routines, RunAtOnceAndThenWaitExactly) {
    const RoutineHandle handle = actor.Run(actor.EveryKindOfWait());
    EXPECT_THAT(actor.marks, ElementsAre(0));
    RunFrames(100);
    actor.gate = true;
    RunFrames(1);
    // Half a second is 30 frames, the next frame is 31 and its end is still 31. One real second
    // adds 60, giving 91, and the gate opened after frame 100 is noticed in 101.
    EXPECT_THAT(actor.marks, ElementsAre(0, 30, 31, 31, 91, 101));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, AtTimeScaleZeroOnlyFramesAndRealTimePass) {
    Time::SetScale(0);
    actor.Run(actor.MarkAfter(Wait(0.1s)));
    actor.Run(actor.MarkAfter(WaitReal(0.5s)));
    actor.Run(actor.MarkAfter(NextFrame()));
    Component::Schedule(actor, &Actor::Mark, 0.2s);
    RunFrames(60);
    EXPECT_EQ(Time::Delta(), 0);
    Time::SetScale(1);
    RunFrames(60);
    // The scaled waits begin to count at frame 60, so 0.1s ends at 66 and the scheduled 0.2s at
    // 72.
    EXPECT_THAT(actor.marks, ElementsAre(1, 30, 66, 72));
}

TEST_F(Routines, EndFromInsideByEveryMeansButDisabling) {
    const auto blink = [](Actor& self) {
        self.Owner().SetActive(false);
        self.Owner().SetActive(true);
    };
    // The number is how many of three frames run the action. Switching the object off and on does
    // not revive a routine, while disabling the component leaves it running. That row stays last,
    // since its routine still refers to the loop's local step count.
    const std::pair<std::function<void(Actor&)>, int> cases[] = {
        {[](Actor& self) { self.handle.Stop(); }, 1},
        {[](Actor& self) { self.StopRoutines(); }, 1},
        {[](Actor& self) { self.Owner().Destroy(); }, 1},
        {[](Actor& self) { self.Owner().DestroyNow(); }, 1},
        {blink, 1},
        {[](Actor& self) { self.SetEnabled(false); }, 3},
    };
    for (const auto& row : cases) {
        int steps = 0;
        Actor& self = Object::Create("self").Add<Actor>();
        // Run goes as far as the first NextFrame and returns, so the handle is set before the
        // action can use it.
        self.handle = self.Run(self.EveryFrame([&] {
            ++steps;
            row.first(self);
        }));
        RunFrames(3);
        EXPECT_EQ(steps, row.second);
    }
}

TEST_F(Routines, AFailureEndsTheRoutineAndThoseAwaitingItWithOneLogLine) {
    const RoutineHandle handle = actor.Run(actor.AwaitThrowing());
    RunFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(actor.marks.empty());
    EXPECT_THAT(TakeErrors(), ElementsAre("broken step"));
}

TEST_F(Routines, ScheduledCallsOutliveSwitchingOffAndAreCancelledByName) {
    Component::ScheduleRepeating(actor, &Actor::Mark, 0.5s, 1s);
    Component::Schedule(actor, &Actor::Spoil, 1s);
    Component::CancelScheduled(actor, &Actor::Spoil);
    actor.Owner().SetActive(false);
    RunFrames(160);
    actor.CancelScheduled();
    RunFrames(160);
    // A delay of 0.5s and a period of 1s give 30, 90 and 150. The next would be 210, but the calls
    // are cancelled after frame 160.
    EXPECT_THAT(actor.marks, ElementsAre(30, 90, 150));
}

}  // namespace
}  // namespace kerbside
