/*
 * Puts animals along a trail: birds with their waypoints, a herd of deer, a caravan of camels and
 * a prowling bear. Deer and camels are built at rest by AddWanderer, and a disabled driver on
 * their parent is enabled by the site's OnApproach callback. Birds get their movers at once, and
 * the bear is led round by a looping animation on its parent.
 */
#include "content/offroad/TrailSite.h"
#include "content/templates/Animals.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/offroad/DeersActive.h"
#include "game/offroad/OffRoadClassicManager.h"
#include "game/offroad/camels.h"
#include "game/scenery/CollisionStop.h"
#include "game/scenery/MoveWithWaypoints.h"
#include "game/scenery/WayPoints.h"

namespace kerbside::trail {
namespace {

using animals::Species;

/// An animal that will head for `goal` once its `DeerMove` is enabled.
DeerMove& AddWanderer(Object& herd, const Pose& pose, Species species, Object& goal, float speed) {
    Object& animal = herd.AddChild("Animal", pose.position, pose.rotation);
    animals::BuildBeast(animal, species);
    auto& move = animal.Add<DeerMove>();
    move.SetEnabled(false);
    move.target = goal;
    move.speed = speed;
    return move;
}

void MakeWaypoint(Object& point) {
    // A waypoint is a tagged trigger, so it can be touched without blocking anything.
    point.tag = "Waypoint";
    point.Add<SphereCollider>(2.0f).AsTrigger();
}

}  // namespace

void ReleaseBirds(TrailSite& site) {
    constexpr float spacing = 45, altitude = 11;
    const Path& path = site.record.path;
    Random& random = site.scenery.random;
    // Birds must already be set on the manager. The points hang under an object raised by 11, so
    // their own heights leave the altitude out, whereas a bird, placed beside that object, has to
    // add it.
    Object& points = site.manager.Birds->AddChild("WayPoints", axis::up * altitude);
    points.Add<WayPoints>();
    MakeWaypoint(points);
    for (float distance = spacing; distance < path.Length(); distance += spacing) {
        const Vec3 place = path.At(distance, random.Float(-9, 9)).position + axis::up * random.Float(0, 3);
        MakeWaypoint(points.AddChild("Point", place));
        // Birds join the odd points only: a path of 200 has points at 45, 90, 135 and 180, and
        // birds near the first and third.
        if (points.ChildCount() % 2 == 0) continue;

        Object& bird = site.manager.Birds->AddChild("Bird", place + Vec3(5, altitude, 5));
        animals::BuildBird(bird, site.biome.plumage);
        bird.Add<RigidBody>().SetKinematic(true);
        bird.Add<SphereCollider>().AsTrigger();
        bird.Add<MoveWithWaypoints>().moveSpeed = 8;
    }
}

void BuildDeerHerd(TrailSite& site, const Path& road) {
    constexpr int deerCount = 6;
    Random& random = site.scenery.random;
    Object& herd = site.level.AddChild("Herd");
    // Lies on the other side of the track, so the herd runs across the road. It has to exist
    // before the deer that take it as their target.
    Object& goal = herd.AddChild("Goal", Middle(road, {52, 0, 12}).position);
    for (int deer = 0; deer < deerCount; ++deer) {
        const Pose pose = Turned(Middle(road, {-8.5f - 2.2f * deer, 0, random.Float(4, 17)}), random.Float(50, 150));
        DeerMove& move = AddWanderer(herd, pose, deer == 0 ? Species::stag : Species::deer, goal, random.Float(8, 10));
        move.delayStart = true;
        // Deer nearer the track start sooner, from 0 up to 0.3 seconds, so the herd sets off as a
        // ripple.
        move.delay = Seconds(0.06f * deer);
    }
    // The goal was the first child; moving it to index 6 leaves the deer at 0 to 5.
    goal.SetSiblingIndex(deerCount);
    auto& startle = herd.Add<DeersActive>();
    startle.SetEnabled(false);
    startle.timeToActive = 0.2s;
    // The callback keeps a reference, so the herd must live for as long as it can be called.
    site.OnApproach(road.At(6), [&startle] { startle.SetEnabled(true); });
}

void BuildCaravan(TrailSite& site, const Path& road) {
    constexpr int camelCount = 5;
    // Kept outside the caravan, whose children are then camels alone.
    Object& goal = site.level.AddChild("Well", Middle(road, {-10, 0, -36}).position);
    Object& caravan = site.level.AddChild("Caravan");
    for (int camel = 0; camel < camelCount; ++camel) {
        const Pose pose = Turned(Middle(road, {-9, 0, 4 + 5.5f * camel}), 180);
        DeerMove& move = AddWanderer(caravan, pose, Species::camel, goal, 1.6f);
        move.constantSpeed = true;
        // Relies on BuildBeast having given the animal an Animator.
        Animator& gait = *move.Owner().Get<Animator>();
        gait.Play("walk");
        // Steps differ a little in pace, while the shared walking speed of 1.6 keeps the camels in
        // line.
        gait.speed = site.scenery.random.Float(0.85f, 1.1f);
        gait.SetEnabled(false);
    }
    auto& driver = caravan.Add<camels>();
    driver.SetEnabled(false);
    site.OnApproach(road.At(-30), [&driver] { driver.SetEnabled(true); });
}

void BuildBear(TrailSite& site, const Path& road) {
    const Pose den = Middle(road, {-6.5f, 0, 0});
    Object& beat = site.level.AddChild("Bear's Beat", den.position, den.rotation);
    Object& bear = beat.AddChild("Bear", {0, 0, 4}, Euler(0, 90, 0));
    animals::BuildBeast(bear, Species::bear);
    bear.Get<Animator>()->Play("walk");
    bear.Add<BoxCollider>(Vec3(1.4f, 1.8f, 3), axis::up * 1.0f);
    bear.Add<CollisionStop>().p = CollisionStop::parents::one;

    // It prowls in a circle that takes in the left of the track.
    constexpr Seconds lap = 18s;
    beat.Add<Animator>().AddLoop("prowl", lap).Drive([&bear, lap](float time) {
        // After 4.5 seconds the turn is 90 degrees. The circle has a radius of 4 around a point
        // 6.5 to the left, so the bear comes within 2.5 of the middle of the road.
        const Quat turn = Euler(0, 360 * time / lap.count(), 0);
        bear.SetLocalPosition(turn * Vec3(0, 0, 4));
        // The extra 90 degrees point the bear along the circle instead of outwards.
        bear.SetLocalRotation(turn * Euler(0, 90, 0));
    });
}

}  // namespace kerbside::trail
