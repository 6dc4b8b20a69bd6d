#include "playtest/LevelStart.h"

#include "engine/core/Scenes.h"
#include "game/editor/LevelGenerator.h"
#include "game/menu/AgePanel.h"
#include "game/menu/MainMenu.h"
#include "game/menu/OnBoardingChain.h"
#include "game/shell/Ads.h"
#include "platform/Preferences.h"
#include "playtest/Player.h"

namespace kerbside {
namespace {

/// Waits, closing whatever ad or prompt comes up meanwhile.
void Await(Player& player, std::string_view what, const std::function<bool()>& isThere) {
    const bool arrived = player.WaitFor([&] { return !player.CloseAd() && isThere(); });
    if (!arrived) Fail("{} did not open", what);
}

bool IsLoading() {
    return AdsManager::Instance()->IsLoadingScreenShown();
}

/// Keeps it from beginning, or from going on by itself and lending another bus.
void SkipOnBoarding() {
    MainMenu::isSplashToMainMenu = false;
    if (MainMenu::instance) MainMenu::instance->onBoardingChain->GetAge_Onbording->Owner().SetActive(false);
}

}  // namespace

void StartLevel(Player& player, Modes mode, int level) {
    const ModeInfo& info = InfoOf(mode);
    if (!info.IsBuilt() && (level < 1 || level > info.Levels())) {
        Fail("{} has levels 1 to {}, not {}", EnumName(mode), info.Levels(), level);
    }
    if (Scenes::ActiveIndex() > 0 && !MainMenu::instance) Fail("a level is started from the boot or the menu");
    SkipOnBoarding();
    Await(player, "the menu", [] { return MainMenu::instance && !IsLoading(); });

    MainMenu::mode = mode;
    LevelGenerator::newStart = mode == Modes::randomMaps;
    info.SetCurrentLevel(level);
    ads::SetModeContext();
    if (info.IsNumbered()) ads::SetLevelContext(level);
    Preferences::SetInt("FirstTutorial", 1);
    MainMenu::instance->FlowInterAd_Object = {};
    // The tutorial prompt shows only once the bus has been handed over.
    if (MainMenu::instance->tutorialPanel->IsActive()) {
        MainMenu::instance->GameStart();
    } else {
        MainMenu::instance->StartLevel();
    }
    Await(player, "the level", [] { return !MainMenu::instance && !IsLoading() && !LevelGenerator::newStart; });
}

}  // namespace kerbside
