/*
 * Shows the level grid a page at a time for the current mode. Enabling hides the surplus slots and
 * opens a page by progress; later turns go through ShowPage, which keeps the page in range.
 */
#include "game/menu/ModernLevels.h"

#include <algorithm>

#include "game/menu/Modes.h"
#include "game/menu/Panels.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"

namespace kerbside {
namespace {

// Levels 1 to 15 give page 0 and 16 gives page 1; a progress of 0 counts as level 1.
int PageOf(int level) {
    return (std::max(level, 1) - 1) / ModernLevels::levelsPerPage;
}

}  // namespace

void ModernLevels::OnEnable() {
    ads::EnterScreen(ScreenName::LevelSelection);
    int level = 0;
    for (const Ref<Object>& levels : Pages()) {
        // The count runs on across pages, so a mode with 40 levels loses the last five slots of
        // the third page.
        for (const Ref<Object>& slot : levels->Children()) slot->SetActive(++level <= CurrentMode().Levels());
    }
    ShowPage(PageOf(CurrentMode().Progress()));
}

void ModernLevels::OnDisable() {
    for (const Ref<Object>& levels : Pages()) SetShowing(levels, false);
}

void ModernLevels::NextLevel(std::string_view direction) {
    PlayClick();
    ShowPage(direction == "right" ? page + 1 : page - 1);
}

void ModernLevels::ShowPage(int wanted) {
    const int lastPage = PageOf(CurrentMode().Levels());
    page = std::clamp(wanted, 0, lastPage);
    const auto pages = Pages();
    for (const Ref<Object>& levels : pages) levels->SetActive(levels == pages.at(page));
    Left->SetActive(page > 0);
    Right->SetActive(page < lastPage);
}

}  // namespace kerbside
