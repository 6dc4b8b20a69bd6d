#pragma once

namespace kerbside {

struct LevelData;

/// The traffic mode's two scenes, by day and by night.
void RegisterCityScenes();
/// Fills in which levels each of them hosts.
void ListCityLevels(LevelData& data);

}  // namespace kerbside
