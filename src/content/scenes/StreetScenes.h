#pragma once

namespace kerbside {

struct LevelData;

/// Appends the day and night scenes of the easy and the hard levels to the build order.
void RegisterStreetScenes();
/// Fills in which levels those four scenes host.
void ListStreetLevels(LevelData& data);

}  // namespace kerbside
