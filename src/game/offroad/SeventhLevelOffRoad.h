#pragma once

#include "game/offroad/OffRoadClassicManager.h"

namespace kerbside {

/// Lets a cut-scene start the snow storm.
class SeventhLevelOffRoad : public Component {
public:
    void Spawn() { OffRoadClassicManager::instance->SpawnOnCamera(); }
};

}  // namespace kerbside
