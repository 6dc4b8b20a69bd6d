/*
 * Keeps the pause panel's steering choice in step with the stored one: enabling the panel reads it
 * back, and a new choice is applied to the controls, stored and marked.
 */
#include "game/level/PausePanelCity.h"

#include "game/level/EndPanel.h"
#include "game/level/UIManager.h"
#include "game/menu/Settings.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

const Rect offlineAnchors{{0.2406713f, 0.003124969f}, {0.7593287f, 1.003046f}};

}  // namespace

void PausePanelCity::OnEnable() {
    // With nothing stored, the default of 1 marks the left side.
    MarkSide(Preferences::GetInt("isLeft", 1) == 1);
    endPanel::CentreWhenOffline(*BG, offlineAnchors);
    if (SkipBtn) endPanel::HideNeedlessSkip(*SkipBtn);
}

void PausePanelCity::SideSelect(bool isLeft) {
    SideChanged = true;
    UIManager::instance->LayOutControls(isLeft);
    Preferences::SetInt("isLeft", isLeft);
    Settings::isLeft = isLeft;
    MarkSide(isLeft);
}

void PausePanelCity::MarkSide(bool isLeft) {
    isLeftBtnRed->SetActive(isLeft);
    isRightBtnRed->SetActive(!isLeft);
}

}  // namespace kerbside
