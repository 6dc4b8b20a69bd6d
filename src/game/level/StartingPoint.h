#pragma once

#include "game/level/LevelManager.h"

namespace kerbside {

/// Marks where a level begins. The bus is dropped onto it, facing its way, when the level is switched on.
class StartingPoint : public Component {
    void OnEnable() override {
        if (LevelManager::instance) LevelManager::instance->RegisterStartingPoint(Owner());
    }
};

}  // namespace kerbside
