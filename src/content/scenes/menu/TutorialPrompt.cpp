/*
 * Builds the dialog that offers a first lesson, switched off and stored in MainMenu as
 * tutorialPanel. SKIP goes to MainMenu::GameStart and TUTORIAL to MainMenu::TutorialBtn; no other
 * control is added here.
 */
#include "content/scenes/menu/MenuParts.h"
#include "content/templates/bus/Bus.h"

namespace kerbside {

// It has no way back, since the bus has already left the garage when it shows.
void AddTutorialPrompt(MenuParts& parts) {
    const theme::Dialog dialog = theme::AddDialog(parts.popUps, "TutorialPrompt", "FIRST DAY?", {660, 480});
    dialog.root.SetActive(false);
    parts.menu.tutorialPanel = dialog.root;

    ui::AddImage(dialog.panel, "Glow", Place::Top({0, 30}, {560, 280}), theme::GlowPicture(), theme::blue);
    ui::AddImage(dialog.panel, "Bus", Place::Top({0, 56}, {368, 230}), BusPortrait(0));
    ui::AddLabel(dialog.panel, "Message", Place::BottomBand(130, 66, 50),
                 "Take a short lesson to learn the controls, or go straight to your first route.", theme::body);

    // At 152 to either side of the middle, buttons 280 wide stay 24 apart: 2 * (152 - 140).
    const Vec2 size(280, 82);
    theme::AddSecondaryButton(dialog.panel, "SkipTutorial", Place::Bottom({-152, 34}, size), "SKIP")
        .clicked.Connect(parts.menu, &MainMenu::GameStart);
    theme::AddPrimaryButton(dialog.panel, "StartTutorial", Place::Bottom({152, 34}, size), "TUTORIAL", Icon::Graduation)
        .clicked.Connect(parts.menu, &MainMenu::TutorialBtn);
}

}  // namespace kerbside
