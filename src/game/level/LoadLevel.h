#pragma once

#include <string>

#include "game/shell/AdsManager.h"

namespace kerbside {

/// Moves on to another scene after a while, through the bridge's loader but without the loading screen.
class LoadLevel : public Component {
public:
    std::string levelName;
    Seconds delay = 0s;

private:
    void OnStart() override { Schedule(*this, &LoadLevel::LoadNewLevel, delay); }
    void OnDisable() override { CancelScheduled(*this, &LoadLevel::LoadNewLevel); }

    void LoadNewLevel() { AdsManager::Instance()->LoadScenee(levelName); }
};

}  // namespace kerbside
