#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/menu/Modes.h"
#include "game/menu/Paint.h"
#include "game/shell/RewardCode.h"

namespace kerbside {

/// The controller of the menu scene. Its statics are the level cursor, which carries the player's choices into a level
/// and back.
class MainMenu : public Component {
public:
    static inline Ref<MainMenu> instance;

    // Where the menu opens when a level hands back to it.
    static inline bool isModeSelectionPanel = false;
    static inline bool isGarageSelectionPanel = false;
    /// True until the menu has been entered once in this run.
    static inline bool isSplashToMainMenu = true;

    // How many items of each kind the player owns.
    static inline int endsCount = 0, weatherCount = 0, propsCount = 0;
    static inline int steeringCount = 0, paintCount = 0, TyreCount = 0, personalizeCount = 0;
    static inline int hornCount = 0, curtainCount = 0, flagCount = 0;

    // Counted from 1. Code that serves every mode goes through `CurrentMode()`.
    static inline int Current_Level_Easy = 1, Current_Level_Hard = 0;
    static inline int Current_Level_Traffic = 1, Current_Level_OffRoad = 1;
    /// The bus shown in the garage, and then driven.
    static inline int busNum = 0;
    /// What the reward video being shown is for.
    static inline RewardCode rewardCheck = RewardCode::FreeCoins;
    static inline int UnlockedBuses = 0;
    static inline int TotalLevels_EasyMode = 0, TotalLevels_HardMode = 0;
    static inline int TotalLevels_OffRoadMode = 0, TotalLevels_TrafficMode = 0;
    static inline Modes mode = Modes::easy;

    /// By paint number.
    std::vector<Paint> paint;
    Ref<Object> customizationPanel;

    /// Stores the coin balance and shows it.
    void UpdateCash(int cashAmount);
    /// Changes the stored balance by an amount, which may be negative.
    void AddCash(int amount);
};

}  // namespace kerbside
