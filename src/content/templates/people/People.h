#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "game/passengers/Characters.h"

namespace kerbside {

/// Makes `person` somebody whose looks follow from `seed`, with their feet at the origin. Their `Animator` takes
/// "passengerState": 0 standing, 0.5 walking, 1 seated.
void BuildPerson(Object& person, std::uint64_t seed);
/// A person who can board a bus.
void BuildPassenger(Object& person, std::uint64_t seed);
/// Adds somebody who walks round and round `loop`: at least two points in `parent`'s space, over 4 m apart.
/// They turn for the next point 2 m short of each, and so cut the corners.
Object& AddPedestrian(Object& parent, const std::vector<Vec3>& loop, std::uint64_t seed);

Characters MakeCharacters();

}  // namespace kerbside
