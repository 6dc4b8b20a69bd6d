#pragma once

#include "engine/core/Math.h"

namespace kerbside {

class CreativeLevelsManager;
class LevelGenerator;

/// The walled land on which a level is built.
namespace arena {

/// What the walls enclose, in x and z. It has room for an end piece wherever a road can lead.
Rect Inside();
/// Adds the ground, its wild trees, the patches that are filled in the end, and the walls by day and by night.
void Build(const LevelGenerator& generator, CreativeLevelsManager& manager);

}  // namespace arena
}  // namespace kerbside
