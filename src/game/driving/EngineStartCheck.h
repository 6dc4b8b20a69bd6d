#pragma once

#include "engine/ui/Control.h"
#include "game/driving/HUD.h"
#include "game/level/UIManager.h"

namespace kerbside {

/// On the gas pedal: starts the engine for a player who drives off without, though for no gift.
class EngineStartCheck : public Control {
    Look CurrentLook() const override { return {}; }

    void OnPress(const PointerEvent&) override {
        if (!HUD::instance->startEngine->IsActive()) return SetEnabled(false);
        UIManager::instance->IsRace = true;
        HUD::instance->StartEngine();
    }
};

}  // namespace kerbside
