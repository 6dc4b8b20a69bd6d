/*
 * Makes the fail buttons usable again on each showing, adds the revive offer in the daily
 * challenge, and outside easy mode lets endPanel decide whether the skip button stays.
 */
#include "game/level/LevelFailPanel.h"

#include "game/level/EndPanel.h"
#include "game/level/PanelManager.h"
#include "game/menu/MainMenu.h"

namespace kerbside {
namespace {

const Rect offlineAnchors{{0.23155f, 0.00003918811f}, {0.7684501f, 0.9999605f}};

}  // namespace

void LevelFailPanel::OnEnable() {
    PanelManager::instance->SetFailButtonsUsable(true);
    if (MainMenu::mode == Modes::dailyChallenge) PanelManager::instance->revivePanel->SetActive(true);
    if (MainMenu::mode != Modes::easy) endPanel::HideNeedlessSkip(*SkipBtn);
    endPanel::CentreWhenOffline(*BG, offlineAnchors);
}

}  // namespace kerbside
