#pragma once

#include "engine/core/Object.h"

/// What the pause, fail and complete panels have in common.
namespace kerbside::endPanel {

/// A panel stands to one side to make room for the large banner. Offline there is none, so it moves to `anchors`.
void CentreWhenOffline(Object& background, const Rect& anchors);
/// In a numbered mode, hides the button if the level has been completed before or is the mode's last.
void HideNeedlessSkip(Object& skipButton);

}  // namespace kerbside::endPanel
