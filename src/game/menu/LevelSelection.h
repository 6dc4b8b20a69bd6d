#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

/// The menu's grid of levels for the numbered modes: locks the levels not yet reached, and starts the one tapped.
class LevelSelection : public Component {
public:
    static inline Ref<LevelSelection> instance;

    /// What covers each level's button while it is locked.
    std::vector<Ref<Object>> Levels;
    /// The whole grid.
    Ref<Object> LevelParent;
    Ref<Object> InternetNotAvailable;
    /// The level tapped last, counted from 1.
    int LevelNumber = 0;

    /// Sets the locks for `MainMenu::mode`.
    void GetLevel();
    /// Starts a level, or first warns that there is no network.
    void SelectLevel(int level);
    void SelectLevelAfterPopup();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace kerbside
