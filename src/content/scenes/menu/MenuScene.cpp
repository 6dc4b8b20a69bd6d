/*
 * Assembles the whole menu scene: the managers, the `MainMenu` component, the canvas with its
 * layers, and then each panel through its own builder. The builders share one `MenuParts`, whose
 * references start empty and are filled in along the way, so a builder that uses one must run
 * after the builder that sets it.
 */
#include "content/scenes/menu/MenuScene.h"

#include "content/kit/Sounds.h"
#include "content/scenes/menu/MenuParts.h"
#include "content/scenes/menu/rewards/Rewards.h"
#include "content/scenes/menu/shop/Shop.h"
#include "content/templates/bus/Bus.h"
#include "game/level/LevelManager.h"
#include "game/shell/DevicePerformanceManager.h"

namespace kerbside {
namespace {

// Back and exit share this place and both call `MainMenu::Back`, so they differ only in name, icon
// and colour.
Button& AddWayBack(MainMenu& menu, Object& layer, std::string name, Icon icon, Color color) {
    Button& button =
        theme::AddRoundButton(layer, std::move(name), Place::TopLeft({22, 14}, theme::roundButtonSize), icon, color);
    button.clicked.Connect(menu, &MainMenu::Back);
    menu.backKeyButtons.push_back(button);
    return button;
}

void AddTopBar(MainMenu& menu, Object& layer) {
    menu.backBtn = AddWayBack(menu, layer, "Back", Icon::ArrowLeft, theme::blue).Owner();
    menu.exitBtn = AddWayBack(menu, layer, "Exit", Icon::Power, theme::red).Owner();
    menu.ExitBtn_Ad = theme::AddAdBadge(*menu.exitBtn);
    // The menu opens on its way out; a panel that leads away from the front page swaps it for the way back.
    menu.backBtn->SetActive(false);

    Object& bar = ui::AddGroup(layer, "TopBar");
    menu.TopBar = bar;
    menu.cash = theme::AddCoinChip(bar, "Balance", Place::TopRight({92, 25}, theme::chipSize));
    theme::AddRoundButton(bar, "MoreCoins", Place::TopRight({22, 20}, {62, 64}), Icon::Plus, theme::green)
        .clicked.Connect(menu, &MainMenu::StoreBtn);
}

}  // namespace

void BuildMenuScene() {
    Object::Create("DevicePerformanceManager").Add<DevicePerformanceManager>();
    Object::Create("LevelManager").Add<LevelManager>();
    MainMenu& menu = Object::Create("MainMenu").Add<MainMenu>();
    menu.paint = PaintTable();
    menu.mainMenuMusic = sounds::MenuMusic();

    Object& canvas = ui::AddCanvas({}, "MenuCanvas");
    Object& screens = ui::AddGroup(canvas, "Screens");
    // The groups are made from back to front: screens, then navigation, then dialogs, so the
    // buttons stay above any screen but below a dialog. Running this before the panel builders
    // also puts back and exit first in `backKeyButtons`.
    AddTopBar(menu, ui::AddGroup(canvas, "Navigation"));
    MenuParts parts{menu, screens, ui::AddGroup(canvas, "PopUps")};

    AddDepot(parts);
    AddPlayPanel(parts);
    AddTimedRewardsPanel(parts);
    AddAchievementsPanel(parts);
    AddGaragePanel(parts);
    AddCustomizationPanel(parts);
    AddModePanel(parts);
    AddLevelGrid(parts);
    AddDailyPanel(parts);
    AddStorePanel(parts);
    AddSpinnerPanel(parts);
    AddDecalOffer(parts);
    AddSettingsPanel(parts);
    AddSocialPanel(parts);
    AddOnBoarding(parts);
    AddQuitPanel(parts);
    AddTutorialPrompt(parts);
}

}  // namespace kerbside
