/*
 * Follows one leg of the route. The points become marks with a distance and a planned speed, and
 * `progress` holds the bus's place in metres along them. `Locate` finds that place from scratch
 * and `Track` moves it on with the bus. Speed, heading error and steering are all read from it, so
 * it has to be brought up to date first.
 */
#include "playtest/LineFollower.h"

#include <algorithm>

#include "content/kit/street/Path.h"
#include "engine/vehicle/CarController.h"

namespace kerbside {
namespace {

// Metres a second squared.
constexpr float cornering = 2.6f;
constexpr float braking = 2.2f;
/// Metres a second.
constexpr float creepingSpeed = 0.8f;
/// The line's direction is taken over this many metres either way, which smooths its corners.
constexpr float smoothing = 1.5f;

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

LineFollower::LineFollower(const Route::Leg& leg, bool isLast) : reverse(leg.reverse) {
    if (leg.points.size() < 2) Fail("a leg of the route has fewer than two points");
    for (const Route::Point& point : leg.points) {
        const float distance =
            marks.empty() ? 0 : marks.back().distance + FlatDistance(marks.back().position, point.position);
        marks.push_back({point.position, distance, point.speed});
    }
    PlanSpeeds(isLast);
}

void LineFollower::PlanSpeeds(bool isLast) {
    constexpr float reach = 2;
    for (Mark& mark : marks) {
        const float turn = AngleBetween(DirectionAt(mark.distance - reach), DirectionAt(mark.distance + reach));
        // The turn is spread over 4 m of line, so the radius is 4 over the turn in radians. 30
        // degrees makes a radius of about 7.6 m and a limit of about 4.5 m/s.
        if (turn > 0) mark.speed = std::min(mark.speed, std::sqrt(cornering * 2 * reach / Radians(turn)));
    }
    if (!isLast) marks.back().speed = creepingSpeed;
    // Runs from the end, so that each mark has its final speed before it limits the one behind.
    // Ten metres before a mark of 0.8 the limit is the root of 0.64 + 44, about 6.7.
    for (std::size_t i = marks.size() - 1; i > 0; --i) {
        const float room = marks[i].distance - marks[i - 1].distance;
        marks[i - 1].speed =
            std::min(marks[i - 1].speed, std::sqrt(marks[i].speed * marks[i].speed + 2 * braking * room));
    }
}

float LineFollower::Locate(const Pose& bus) {
    constexpr float metresPerDegree = 0.05f;
    float best = std::numeric_limits<float>::max();
    float bestDistance = 0;
    for (const Mark& mark : marks) {
        // `HeadingError` reads `progress`, so it visits each mark in turn and is put on the best
        // one at the end.
        progress = mark.distance;
        const float misfit = FlatDistance(bus.position, mark.position) + std::abs(HeadingError(bus)) * metresPerDegree;
        if (misfit >= best) continue;
        best = misfit;
        bestDistance = mark.distance;
    }
    progress = bestDistance;
    return best;
}

float LineFollower::Track(Vec3 position) {
    // Moves by the part of the offset that lies along the line, so it also goes back when the bus
    // does.
    progress += glm::dot(Flat(position - PointAt(progress)), DirectionAt(progress));
    return FlatDistance(position, PointAt(progress));
}

std::size_t LineFollower::SegmentAt(float distance) const {
    // Searching only the inner marks keeps the result a valid segment. With marks at 0, 10 and 20,
    // -3 gives segment 0, while 10 and 25 give 1.
    const auto after = std::ranges::upper_bound(marks.begin() + 1, marks.end() - 1, distance, {}, &Mark::distance);
    return after - marks.begin() - 1;
}

Vec3 LineFollower::PointAt(float distance) const {
    const std::size_t segment = SegmentAt(distance);
    const Mark &from = marks[segment], &to = marks[segment + 1];
    // Beyond either end the first or last segment is extended straight on, which `DirectionAt`
    // needs near the ends.
    return glm::mix(from.position, to.position, (distance - from.distance) / (to.distance - from.distance));
}

Vec3 LineFollower::PointAhead(float distance) const {
    return PointAt(progress + distance);
}

Vec3 LineFollower::DirectionAt(float distance) const {
    return Normalized(Flat(PointAt(distance + smoothing) - PointAt(distance - smoothing)));
}

float LineFollower::Speed() const {
    return marks[SegmentAt(progress) + 1].speed;
}

float LineFollower::HeadingError(const Pose& bus, float preview) const {
    const Vec3 facing = bus.rotation * (reverse ? -axis::forward : axis::forward);
    return DeltaAngle(HeadingOf(facing), HeadingOf(DirectionAt(progress + preview)));
}

float LineFollower::Steering(const CarController& bus) const {
    const float angle = reverse ? WheelAngleBackwards(bus) : WheelAngleForwards(bus);
    return std::clamp(Degrees(angle) / bus.SteerLimit(), -1.0f, 1.0f);
}

// The middle of a bus moves at an angle to its body whose tangent is half that of the front wheels. So the wheels can
// send it straight along the line, or back towards it.
float LineFollower::WheelAngleForwards(const CarController& bus) const {
    constexpr float reactionTime = 0.1f, shortestMerge = 4, mergeTime = 0.5f, widestSlip = 1.2f;
    const Pose pose = bus.Owner().WorldPose();
    const float speed = std::abs(bus.ForwardVelocity());
    const Vec3 along = DirectionAt(progress);
    const float toTheRight = glm::dot(pose.position - PointAt(progress), Vec3(along.z, 0, -along.x));
    // At 4 m/s, 2 m to the right of a straight line and parallel to it, the slip is -atan(2 / 6),
    // about -18 degrees, and the wheels go to about -34.
    const float slip =
        Radians(HeadingError(pose, speed * reactionTime)) - std::atan(toTheRight / (shortestMerge + speed * mergeTime));
    // The clamp stops short of a right angle, beyond which the tangent changes sign and would
    // steer the wrong way.
    return std::atan(2 * std::tan(std::clamp(slip, -widestSlip, widestSlip)));
}

// Backwards the rear axle leads, and is steered along the circle that meets the line a little further on.
float LineFollower::WheelAngleBackwards(const CarController& bus) const {
    constexpr float lookAhead = 4.5f;
    const Vec3 aim =
        Flat(bus.Owner().PointToLocal(PointAhead(bus.wheelbase / 2 + lookAhead))) + axis::forward * (bus.wheelbase / 2);
    // Both terms are measured from the rear axle. With a wheelbase of 6, an aim 1 m aside and 4.5
    // m back gives atan(12 / 21.25), about 29 degrees.
    return std::atan(bus.wheelbase * 2 * aim.x / glm::dot(aim, aim));
}

}  // namespace kerbside
