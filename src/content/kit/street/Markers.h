#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "game/scenery/ArrowMove.h"

/// What a level puts on its road to start the bus off, show it the way and take it in. Poses are on the ground, in the
/// space of `level`.
namespace kerbside::markers {

inline constexpr float bayLength = 13;

Object& AddStartingPoint(Object& level, const Pose& pose);

/// A band of chevrons that flow along `line`. Its trigger, at the first point, announces the turn in traffic.
Object& AddArrows(Object& level, const std::vector<Vec3>& line,
                  std::optional<ArrowMove::Direction> turn = std::nullopt);

/// The parking target, with its marker, arrows along `approach` (which may be empty) and its trigger. `center` looks
/// the way in which the bus moves into the bay, whether forwards or backwards.
Object& AddParkingBay(Object& level, const Pose& center, float width, const std::vector<Vec3>& approach);

/// A cone that a bus knocks over, at the cost of a hit.
Object& AddLooseCone(Object& level, Vec3 position);

}  // namespace kerbside::markers
