#pragma once

#include "game/menu/MainMenu.h"

namespace kerbside {

/// Asks whether to quit, in place of the menu's front page.
class QuitPanel : public Component {
public:
    Ref<Object> YesBtn, NoBtn;

private:
    void OnEnable() override {
        MainMenu::instance->ShowFrontPage(false);
        YesBtn->SetActive(true);
        NoBtn->SetActive(true);
    }
};

}  // namespace kerbside
