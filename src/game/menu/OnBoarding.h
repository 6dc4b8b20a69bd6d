#pragma once

#include "game/menu/MainMenu.h"
#include "platform/Preferences.h"

namespace kerbside {

/// Places the hand that shows a new player where to tap.
class OnBoarding : public Component {
public:
    /// The hand.
    Ref<Object> tutorialBG;

    /// Takes the hand on to the garage; from here on the player is no longer new.
    void GarageOnBoarding() {
        Preferences::SetInt("ShowOnBoarding", 1);
        MoveUnder(*MainMenu::instance->garagePanel);
    }

private:
    void OnStart() override {
        tutorialBG->SetActive(true);
        MoveUnder(*MainMenu::instance->playPanel);
    }

    /// Above all of the panel but its last child.
    void MoveUnder(Object& panel) const {
        tutorialBG->SetParent(panel, false);
        tutorialBG->SetSiblingIndex(panel.ChildCount() - 2);
    }
};

}  // namespace kerbside
