#pragma once

namespace kerbside {

struct LevelData;

/// The three scenes of the offroad mode.
void RegisterOffRoadScenes();
void ListOffRoadLevels(LevelData& data);

}  // namespace kerbside
