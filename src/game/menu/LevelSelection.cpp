/*
 * Covers the locked levels of a numbered mode and turns a tap into a level start. SelectLevel
 * stores the number before it checks the network, because SelectLevelAfterPopup takes no argument
 * and reads the number from there, whether it runs at once or after the warning.
 */
#include "game/menu/LevelSelection.h"

#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "game/menu/MainMenu.h"
#include "game/shell/Ads.h"
#include "game/sound/AudioManager.h"

namespace kerbside {

void LevelSelection::GetLevel() {
    const ModeInfo& info = CurrentMode();
    if (!info.IsNumbered()) return;
    for (int level = 1; level <= info.Levels(); ++level) Levels.at(level - 1)->SetActive(!info.IsLevelOpen(level));
}

void LevelSelection::SelectLevel(int level) {
    LevelNumber = level;
    if (AdsManager::IsInternetConnection()) {
        SelectLevelAfterPopup();
    } else {
        InternetNotAvailable->SetActive(true);
    }
}

void LevelSelection::SelectLevelAfterPopup() {
    if (const Ref<Object> tapped = Interface::LastClicked()) {
        // The control clicked last goes dead, so a second tap on it cannot start the level again.
        if (const Ref<Button> button = tapped->Get<Button>()) button->interactable = false;
    }
    PlaySound(&AudioClips::selectButtonClick);
    if (CurrentMode().IsNumbered()) {
        CurrentMode().SetCurrentLevel(LevelNumber);
        ads::SetLevelContext(LevelNumber);
    }
    MainMenu::instance->StartLevel();
}

}  // namespace kerbside
