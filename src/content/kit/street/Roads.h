#pragma once

#include <array>
#include <vector>

#include "content/kit/street/Path.h"
#include "content/kit/street/Scenery.h"

/// The pieces that roads are made of. A "kerb line" is a path along the edge of the asphalt with the land on its right.
/// Asphalt at height 0 is driven on by way of `Scenery::AddLand`; raised roads and pavements bring their own ground.
namespace kerbside::roads {

inline constexpr float halfWidth = 5;
/// From the centre line to the middle of a lane.
inline constexpr float laneOffset = halfWidth / 2;
inline constexpr float pavementWidth = 3;
inline constexpr float kerbHeight = 0.12f;
inline constexpr float cornerRadius = 9;
/// From the middle of a junction to where its streets begin; also the radius of a turn from centre line to centre line.
inline constexpr float junctionReach = halfWidth + cornerRadius;
/// Paint lies this far above what it is painted on.
inline constexpr float paintHeight = 0.015f;

/// Which streets meet at a junction: ahead, right, behind, left.
using Arms = std::array<bool, 4>;

/// Two lanes of asphalt with their markings.
void DrawCarriageway(Scenery& scenery, const Path& centerLine);
void DrawPavement(Scenery& scenery, const Path& kerbLine);
/// Fills the space that kerb lines enclose with asphalt. They run anticlockwise, and all can be seen from `center`.
void DrawAsphalt(Scenery& scenery, Vec3 center, const std::vector<Path>& kerbLines);
void DrawZebraCrossing(Scenery& scenery, const Pose& center);
void PaintLine(Scenery& scenery, const Path& path, float offset, float width, Color color);
/// `size` is across and along the pose.
void PaintPatch(Scenery& scenery, const Pose& center, Vec2 size, Color color);

std::array<Path, 2> StreetKerbs(const Path& centerLine);
/// At least two arms must be open.
std::vector<Path> JunctionKerbs(const Pose& center, Arms arms);
/// Where an arm's street begins, looking away from the junction.
Pose ArmMouth(const Pose& center, int arm);

}  // namespace kerbside::roads
