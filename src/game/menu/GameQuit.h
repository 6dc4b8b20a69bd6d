#pragma once

#include "engine/Engine.h"
#include "game/shell/Ads.h"

namespace kerbside {

/// Ends the application shortly after its scene has opened.
class GameQuit : public Component {
private:
    void OnStart() override {
        ads::HideBanners();
        Schedule(*this, &GameQuit::Quit, 0.3s);
    }
    void OnDisable() override { CancelScheduled(); }

    void Quit() { Engine::Get().RequestQuit(); }
};

}  // namespace kerbside
