#pragma once

#include "game/editor/LevelGenerator.h"
#include "game/level/UIManager.h"

namespace kerbside {

/// On the intro of a random map, whose animation ends by calling it.
class DestroySelf : public Component {
public:
    /// The notice that a map is being made.
    Ref<Object> AutoGen;

    /// Hands the screen over to the driving controls.
    void Suicide() {
        AutoGen->SetActive(false);
        LevelGenerator::newStart = false;
        UIManager::instance->HUDPanel->SetActive(true);
        Owner().Destroy();
    }
};

}  // namespace kerbside
