#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

/// The line that the middle of a bus should follow through a level. It has no behaviour: the autopilot looks for it
/// among the active objects of the scene.
class Route : public Component {
public:
    /// In metres a second, like every speed here.
    static constexpr float cruisingSpeed = 13;
    static constexpr float manoeuvringSpeed = 3.5f;

    struct Point {
        /// In the world, on the ground, a metre or two from the one before.
        Vec3 position{0};
        /// The most that is wise here. A driver slows for bends without being told.
        float speed = cruisingSpeed;
    };

    /// A stretch driven in one gear. The bus stops between legs; the last should run on through the level's goal.
    struct Leg {
        std::vector<Point> points;
        bool reverse = false;

        /// Adds points in the order in which they are driven, leaving out one that repeats the last.
        Leg& Add(const std::vector<Vec3>& positions, float speed = cruisingSpeed);
    };

    std::vector<Leg> legs;
};

}  // namespace kerbside
