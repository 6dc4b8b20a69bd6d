/*
 * Fits a panel to the moment: its background moves when there is no connection, and its skip
 * button goes where skipping would gain nothing.
 */
#include "game/level/EndPanel.h"

#include "engine/ui/UiRect.h"
#include "game/menu/Modes.h"
#include "game/shell/AdsManager.h"

namespace kerbside::endPanel {

void CentreWhenOffline(Object& background, const Rect& anchors) {
    if (AdsManager::IsInternetConnection()) return;
    background.Get<UiRect>()->SetPlace(Place::Anchors(anchors.min, anchors.max));
}

void HideNeedlessSkip(Object& skipButton) {
    const ModeInfo& mode = CurrentMode();
    if (!mode.IsNumbered()) return;
    // With a progress of 5, levels 1 to 5 lose the button and level 6 keeps it, unless 6 is the
    // total.
    if (mode.Progress() >= mode.CurrentLevel() || mode.CurrentLevel() >= *mode.total) skipButton.SetActive(false);
}

}  // namespace kerbside::endPanel
