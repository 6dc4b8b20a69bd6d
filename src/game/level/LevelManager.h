#pragma once

#include "engine/core/Component.h"
#include "game/level/PlayOrder.h"

namespace kerbside {

struct LevelData;

/// Knows which scene hosts a level, switches the level on in that scene and puts the bus at its start.
/// Every play scene has one, and so has the menu.
class LevelManager : public Component {
public:
    static inline Ref<LevelManager> instance;

    /// The current level's place among the children of `Level`.
    int levelIndex = 0;
    int currentLevelNum = 0;
    std::shared_ptr<const LevelData> levelData;
    Ref<Object> Level;
    Ref<Object> spawnLocation;
    /// Its first child is the parking marker and its second the path that leads there.
    Ref<Object> parkingLocation;

    /// Loads what the player has chosen in the menu, in any mode.
    void LoadChosenLevel();
    /// Loads the scene of the current level of a numbered mode.
    void SelectScene();
    void GetCurrentLevelNum();
    void TurnLevelOn();
    void RegisterStartingPoint(Object& startingPoint);
    void RegisterEndingPoint(Object& endingPoint) { parkingLocation = endingPoint; }
    void LoadingScreenDelay();

private:
    int Order() const override { return playOrder::placer; }
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kerbside
