#pragma once

#include <vector>

#include "content/kit/street/Roads.h"

/// The city's streets: a grid of junctions, counted eastwards (X) and northwards (Z) from the one at the origin.
namespace kerbside::grid {

using Junction = glm::ivec2;

inline constexpr int columns = 5;
inline constexpr int rows = 4;
inline constexpr float spacing = 96;
inline constexpr float streetLength = spacing - 2 * roads::junctionReach;
/// From the first junction to the last, along X and Z.
inline constexpr Vec2 extent{(columns - 1) * spacing, (rows - 1) * spacing};

/// The numbers are also those of a junction's arms.
enum class Heading { north, east, south, west };
inline constexpr std::array headings{Heading::north, Heading::east, Heading::south, Heading::west};

/// The numbers are quarter turns to the right.
enum class Turn { left = -1, cross, right };

bool Contains(Junction junction);
Pose PoseOf(Junction junction);
/// The middle of the block whose south-west corner is that junction.
Pose BlockAt(Junction corner);

/// One direction of the street from a junction to the next.
struct Street {
    Junction from{0};
    Heading heading = Heading::north;

    Junction To() const;
    bool IsInCity() const { return Contains(from) && Contains(To()); }
    Street Reversed() const;
    /// The street that is reached by going that way at the end of this one.
    Street After(Turn turn) const;
    Path CenterLine() const;

    bool operator==(const Street&) const = default;
};

/// Every street in each of its directions, from the north-west corner on.
std::vector<Street> Streets();

}  // namespace kerbside::grid
