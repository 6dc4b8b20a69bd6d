#pragma once

#include "content/levels/LevelSite.h"

// Puts things on and beside a feature's street. A spot is a distance along it and an offset to the right.

namespace kerbside {

/// The yaw of a model that looks at oncoming drivers.
inline constexpr float facingTheBus = 180;

void Put(LevelSite& site, const Path& street, Vec2 spot, const Model& model, float yaw = 0);
/// Evenly spaced between two spots.
void PutCones(LevelSite& site, const Path& street, Vec2 from, Vec2 to, int count);
/// A warning sign at the beginning of the street.
void Warn(LevelSite& site, const Path& street);

}  // namespace kerbside
