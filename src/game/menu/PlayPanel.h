#pragma once

#include "game/menu/MainMenu.h"

namespace kerbside {

/// The menu's front page. While it shows, the way back is the way out.
class PlayPanel : public Component {
private:
    void OnEnable() override { OfferExit(true); }
    void OnDisable() override { OfferExit(false); }

    static void OfferExit(bool exit) {
        if (MainMenu::instance) MainMenu::instance->OfferExit(exit);
    }
};

}  // namespace kerbside
