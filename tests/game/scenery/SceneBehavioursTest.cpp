/*
 * Small scenes are built from bare objects, given one scenery behaviour each, and run until the
 * expected movement, stop or sound has happened. Movers are placed on animated objects from
 * `AddAnimated`, and their positions are compared with tolerances, since they turn or stop some
 * way short of a point. Conditions without an exact moment are awaited with `RunUntil`, while
 * timed ones run for a fixed span.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/offroad/DeersActive.h"
#include "game/scenery/CollisionStop.h"
#include "game/scenery/MoveWithWaypoints.h"
#include "game/scenery/MultipleWaypointMovement.h"
#include "game/scenery/PlaySoundOnTrigger.h"
#include "game/scenery/WayPoints.h"
#include "game/sound/AudioManager.h"
#include "support/EngineTest.h"
#include "support/PhysicsScene.h"

namespace kerbside {
namespace {

using SceneBehaviours = EngineTest;

Object& AddAnimated(Object& parent, Vec3 position = Vec3(0)) {
    Object& object = parent.AddChild("Animal", position);
    object.Add<Animator>().AddState("rest");
    return object;
}

TEST_F(SceneBehaviours, AHerdWaitsThenRunsToItsLastChildAndVanishes) {
    Object& herd = Object::Create("Herd");
    // The deer start disabled, as it is the herd's `DeersActive` that sets them running after its
    // wait.
    for (const float x : {0.0f, 3.0f, 6.0f}) AddAnimated(herd, {x, 0, 0}).Add<DeerMove>().SetEnabled(false);
    // Added after the deer, which makes it the herd's last child. It has no `DeerMove` and so
    // stays behind when they vanish.
    Object& goal = herd.AddChild("Goal", {0, 0, 8});
    for (const Ref<DeerMove>& deer : herd.GetAllInChildren<DeerMove>()) deer->target = goal;
    herd.Add<DeersActive>();

    RunFor(9.9s);
    EXPECT_EQ(herd.Child(0).Position(), Vec3(0));
    // Now at 12 seconds: after a wait of about ten, two seconds of running have brought the first
    // deer to about z 2.
    RunFor(2.1s);
    EXPECT_NEAR(herd.Child(0).Position().z, 2, 0.1f);
    EXPECT_FALSE(herd.Get<DeersActive>());
    RunFor(7s);
    // The three deer are gone and only the goal is left.
    EXPECT_EQ(herd.ChildCount(), 1);
}

TEST_F(SceneBehaviours, AWalkerTakesItsPointsInOrderAndStopsAtTheLast) {
    Object& path = Object::Create("Path");
    for (const Vec3 point : {Vec3(0, 0, 10), Vec3(10, 0, 10)}) path.AddChild("Point", point);
    auto& walker = AddAnimated(Object::Create("Field")).Add<MultipleWaypointMovement>();
    walker.target = path;
    // Keeps the walker in the scene after its last point, so that its position can still be read.
    walker.destroy = false;

    ASSERT_TRUE(RunUntil([&] { return walker.ArrayIndex() == 1; }));
    // The walker moves on to the next point once it is within about 2 of the current one, so it
    // turns at z 8 and not at 10.
    EXPECT_NEAR(walker.Owner().Position().z, 8, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return !walker.IsEnabled(); }));
    EXPECT_NEAR(glm::distance(walker.Owner().Position(), path.Child(1).Position()), 2, 0.2f);
}

TEST_F(SceneBehaviours, ARoamerNeedsWayPointsAndThenNeverSettles) {
    const auto addBird = []() -> Object& {
        Object& bird = AddAnimated(Object::Create("Sky"), {10, 5, 0});
        bird.Add<RigidBody>().SetKinematic(true);
        bird.Add<SphereCollider>().AsTrigger();
        bird.Add<MoveWithWaypoints>();
        return bird;
    };
    const Object& lost = addBird();
    RunFrames(2);
    // Without any way points, the roamer reports a single error and switches itself off.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_FALSE(lost.Get<MoveWithWaypoints>()->IsEnabled());

    Object& points = Object::Create("Points");
    for (Object* point : {&points, &points.AddChild("Far", {20, 0, 0})}) {
        point->tag = "Waypoint";
        point->Add<SphereCollider>().AsTrigger();
    }
    // Added once both points exist and carry their tag and trigger.
    points.Add<WayPoints>();
    const Object& bird = addBird();
    for (int crossing = 0; crossing < 10; ++crossing) {
        // The goal alternates between x 0 and x 20: crossing 2 expects 0 and crossing 3 expects
        // 20. Only x is compared, because the bird starts 5 above the points.
        ASSERT_TRUE(RunUntil([&] { return std::abs(bird.Position().x - crossing % 2 * 20) < 2; }, 10s));
    }
}

TEST_F(SceneBehaviours, ACollisionStopsTheAnimationOfAnObstaclesParent) {
    Object& mover = AddAnimated(Object::Create("Site"));
    Object& obstacle = mover.AddChild("Obstacle");
    obstacle.Add<BoxCollider>();
    // With `one`, the animator that stops is that of the obstacle's direct parent, the mover.
    obstacle.Add<CollisionStop>().p = CollisionStop::parents::one;
    // Starts above the obstacle and falls on it under gravity, which makes the collision.
    AddBlock("Crate", {0, 2, 0}).Add<RigidBody>(1000.0f);
    EXPECT_TRUE(RunUntil([&] { return !mover.Get<Animator>()->IsEnabled(); }, 2s));
}

TEST_F(SceneBehaviours, AWarningSpeaksOnlyItsOwnLineAndOnlyTheFirstTime) {
    using Sounds = PlaySoundOnTrigger::Sounds;
    Object& speaker = Object::Create("AudioManager");
    speaker.Add<AudioManager>().voiceOversSource = speaker.Add<AudioSource>();
    const AudioSource& voice = *speaker.Get<AudioSource>();
    // The rendering function leaves the samples alone, as only the clip's identity and its length
    // of one second matter.
    const auto line = [](const char* name) { return AudioClip::Rendered(name, 1s, [](std::vector<float>&) {}); };
    const std::vector<PlaySoundOnTrigger::SoundStuff> lines{{line("jungle"), Sounds::jungleAhead},
                                                            {line("rain"), Sounds::raining}};
    // There is no line for the waterfall, so the first warning must stay silent instead of
    // speaking another's line.
    for (const auto& [place, sound] : {std::pair{10.0f, Sounds::waterfall}, {20.0f, Sounds::raining}}) {
        Object& warning = AddBlock("Warning", {0, 0, place});
        warning.Get<BoxCollider>()->AsTrigger();
        auto& speech = warning.Add<PlaySoundOnTrigger>();
        speech.currentSound = sound;
        speech.soundStuff = lines;
    }
    Object& bus = AddBlock("Bus", {0, 0, 0});
    bus.tag = "Player";
    // Kinematic, so the bus stays where the test puts it.
    bus.Add<RigidBody>().SetKinematic(true);

    for (const bool isFirstPass : {true, false}) {
        bus.SetPosition({0, 0, 10});
        RunFor(0.1s);
        EXPECT_FALSE(voice.IsPlaying());
        bus.SetPosition({0, 0, 20});
        RunFor(0.1s);
        // On the second pass the same warning must be silent, so the expected value is the pass
        // itself.
        EXPECT_EQ(voice.IsPlaying() && voice.clip == lines[1].audio, isFirstPass);
        bus.SetPosition({0, 0, 0});
        // Away from both warnings for the clip's whole length, so the line has ended before the
        // next pass listens for silence.
        RunFor(1s);
    }
}

}  // namespace
}  // namespace kerbside
