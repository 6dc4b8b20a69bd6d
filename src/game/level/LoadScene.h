#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scenes.h"

namespace kerbside {

/// Moves on to another scene after a while, without the bridge's loader.
class LoadScene : public Component {
public:
    std::string sceneName;
    Seconds delay = 0s;

private:
    void OnStart() override { Run(LoadAfterDelay()); }

    Routine LoadAfterDelay() {
        co_await Wait(delay);
        Scenes::Load(sceneName);
    }
};

}  // namespace kerbside
