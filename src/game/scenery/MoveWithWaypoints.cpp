#include "game/scenery/MoveWithWaypoints.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/scenery/WayPoints.h"

namespace kerbside {

namespace {
/// Degrees off the target within which it counts as flying straight.
constexpr float onCourse = 5;
}  // namespace

void MoveWithWaypoints::OnStart() {
    waypoints = WayPoints::instance;
    if (!waypoints) {
        SetEnabled(false);
        Fail("{} has no WayPoints to roam between", Owner().Path());
    }
    ChooseTarget({});
    Owner().Get<Animator>()->speed = Random::Shared().Float(0.7f, 1);
}

void MoveWithWaypoints::OnUpdate() {
    if (!target) return;
    Object& self = Owner();
    const Vec3 direction = target->Position() - self.Position();
    const float speed = AngleBetween(self.Forward(), direction) > onCourse ? moveSpeed / 3 : moveSpeed;
    self.SetWorldPose({MoveTowards(self.Position(), target->Position(), speed * Time::Delta()),
                       LookRotation(RotateTowards(self.Forward(), direction, rotateSpeed * Time::Delta()))});
}

void MoveWithWaypoints::OnTriggerEnter(Collider& other) {
    if (waypoints && other.HasTag("Waypoint")) ChooseTarget(other.Owner());
}

void MoveWithWaypoints::ChooseTarget(Ref<Object> reached) {
    // The point just reached would never be entered again, so drawing it would strand the wanderer there.
    std::vector<Ref<Object>> others = waypoints->wayPoints;
    if (others.size() > 1) std::erase(others, reached);
    target = Random::Shared().Pick(others);
}

}  // namespace kerbside
