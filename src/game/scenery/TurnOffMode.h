#pragma once

#include "engine/core/Component.h"
#include "game/menu/MainMenu.h"

namespace kerbside {

/// Lets its object show in one mode only.
class TurnOffMode : public Component {
public:
    Modes _mode = Modes::easy;

private:
    void OnStart() override {
        if (MainMenu::mode != _mode) Owner().SetActive(false);
    }
};

}  // namespace kerbside
