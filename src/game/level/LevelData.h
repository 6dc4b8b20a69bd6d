#pragma once

#include <vector>

namespace kerbside {

/// Which level numbers each play scene hosts. A number's place in its list is its child's place below the scene's
/// `Level` object. The content registers it in the catalog.
struct LevelData {
    static constexpr const char* path = "ScriptableObjects/LevelData";

    std::vector<int> EasyNightLevels;
    std::vector<int> EasyDayLevels;
    std::vector<int> HardNightLevels;
    std::vector<int> HardDayLevels;
    std::vector<int> offroadForest;
    std::vector<int> offroadSnow;
    std::vector<int> offroadDesert;
    std::vector<int> trafficDayLevels;
    std::vector<int> trafficNightLevels;
};

}  // namespace kerbside
