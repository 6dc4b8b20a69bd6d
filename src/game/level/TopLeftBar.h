#pragma once

#include "game/menu/MainMenu.h"

namespace kerbside {

/// Hides those read-outs in the HUD's corner that the mode has no use for.
class TopLeftBar : public Component {
public:
    Ref<Object> levelNum;
    Ref<Object> lives;

private:
    void OnStart() override {
        const Modes mode = MainMenu::mode;
        if (mode == Modes::easy || mode == Modes::traffic || mode == Modes::offroad) lives->SetActive(false);
        if (CurrentMode().IsBuilt()) levelNum->SetActive(false);
    }
};

}  // namespace kerbside
