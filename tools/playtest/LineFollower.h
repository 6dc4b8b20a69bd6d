#pragma once

#include <vector>

#include "content/kit/street/Route.h"

namespace kerbside {

class CarController;

/// The autopilot's sense of the road: where a bus is on one leg of a route, and how it should steer and how fast go.
class LineFollower {
public:
    /// A leg that is not the last ends at a standstill.
    LineFollower(const Route::Leg& leg, bool isLast);

    bool IsReverse() const { return reverse; }
    /// Finds the bus anywhere on the leg. The result is how badly it fits there, in metres.
    float Locate(const Pose& bus);
    /// Follows the bus from where it last was. The result is its distance from the line.
    float Track(Vec3 position);
    void Rewind() { progress = 0; }

    float DistanceLeft() const { return marks.back().distance - progress; }
    /// The point of the line that far on. Beyond the end the line runs straight on.
    Vec3 PointAhead(float distance) const;
    /// In metres a second.
    float Speed() const;
    /// From -1 (left) to 1 (right).
    float Steering(const CarController& bus) const;
    /// How far, in degrees, the bus would have to turn to its right to lie along the line.
    float HeadingError(const Pose& bus, float preview = 0) const;

private:
    struct Mark {
        Vec3 position;
        float distance;
        float speed;
    };

    void PlanSpeeds(bool isLast);
    std::size_t SegmentAt(float distance) const;
    Vec3 PointAt(float distance) const;
    Vec3 DirectionAt(float distance) const;
    float WheelAngleForwards(const CarController& bus) const;
    float WheelAngleBackwards(const CarController& bus) const;

    std::vector<Mark> marks;
    bool reverse;
    float progress = 0;
};

}  // namespace kerbside
