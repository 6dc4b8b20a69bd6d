#pragma once

#include <map>
#include <memory>
#include <vector>

namespace kerbside {

enum class Modes;

/// What the level tables tell the rules: which level numbers each play scene hosts, how many levels each mode has, and
/// what sets a level apart. A number's place in its scene's list is its child's place below the scene's `Level`
/// object. The content fills it from `assets/levels` and registers it in the catalog.
struct LevelData {
    static constexpr const char* path = "ScriptableObjects/LevelData";

    /// What sets an easy or a hard level apart.
    struct Street {
        /// What falls from the sky; snow wins over rain.
        bool snow = false, rain = false;
        /// The bus begins nose first in a bay, so it sets off in reverse, seen from the far camera.
        bool startsInReverse = false;
    };

    /// The weather that an offroad level brings on.
    enum class Weather { none, thunderStorm, rain, snow, snowStorm, sandStorm };
    /// What goes once the bus is parked: a storm (only while the monkey rides along), rain, snow or a sand storm is
    /// hidden, the monkey or the lightning is removed.
    enum class Clears { nothing, storm, rain, snow, sandStorm, monkey, lightning };

    /// What sets an offroad level apart.
    struct Trail {
        /// Passengers are picked up on the way, so the bus sets out empty; otherwise its seats are taken.
        bool picksUp = false;
        bool night = false;
        Weather weather = Weather::none;
        Clears clears = Clears::nothing;
        /// The level is won once the passengers at its finish have boarded.
        bool wonByBoarding = false;
        /// Its cut-scene, when skipped, plays an animation of its own ("level<number>extra").
        bool skipAnimation = false;
        /// The height, in metres, at which the bus's camera anchors are set, with x 0 and z as it was; the bus makes
        /// them at its origin, so every view rides that much higher. 0 leaves them where they are.
        float raisedCamera = 0;
    };

    std::vector<int> EasyNightLevels;
    std::vector<int> EasyDayLevels;
    std::vector<int> HardNightLevels;
    std::vector<int> HardDayLevels;
    std::vector<int> offroadForest;
    std::vector<int> offroadSnow;
    std::vector<int> offroadDesert;
    std::vector<int> trafficDayLevels;
    std::vector<int> trafficNightLevels;

    /// By level number.
    std::map<int, Street> easy, hard;
    std::map<int, Trail> offroad;
    int dailyLevels = 0;

    /// The one in the catalog. Throws when the content has registered none.
    static std::shared_ptr<const LevelData> Get();
    /// How many levels a mode's table has; 0 for the two modes whose levels are built on the spot.
    int CountOf(Modes mode) const;
    // A plain level for a number that the table lacks, such as a cursor that was never set.
    Street EasyLevel(int number) const;
    Street HardLevel(int number) const;
    Trail OffRoadLevel(int number) const;
};

}  // namespace kerbside
