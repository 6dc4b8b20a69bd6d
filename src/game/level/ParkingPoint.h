#pragma once

#include "game/level/LevelManager.h"

namespace kerbside {

/// Marks a level's parking target. Its first child is the marker and its second the path that leads there.
class ParkingPoint : public Component {
    void OnEnable() override {
        if (LevelManager::instance) LevelManager::instance->RegisterEndingPoint(Owner());
    }
};

}  // namespace kerbside
