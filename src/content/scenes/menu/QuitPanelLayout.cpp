/*
 * Builds the quit screen, a board with a question and two answers beside the large banner's room.
 * YES leads to MainMenu::Yes and NO to MainMenu::Back, while the QuitPanel component on the screen
 * receives the objects of both buttons.
 */
#include "content/scenes/menu/MenuParts.h"
#include "content/scenes/shell/Branding.h"
#include "content/scenes/shell/Dioramas.h"
#include "game/menu/QuitPanel.h"

namespace kerbside {

void AddQuitPanel(MenuParts& parts) {
    Object& screen = parts.AddScreen("QuitPanel", "QUIT");
    parts.menu.quitPanel = screen;
    AddLogo(screen, Place::BottomRight({50, 90}, logoSize * 0.9f));

    Object& area = AddScreenBody(AddAreaBesideLargeBanner(screen));
    Object& board = theme::AddPanel(area, "Board", Place::Center({6, 10}, {690, 560})).Owner();
    AddDiorama(board, Place::TopBand(20, 300), Modes::easy);
    ui::AddLabel(board, "Question", Place::BottomBand(176, 56), "END OF THE LINE?", theme::title);
    ui::AddLabel(board, "Note", Place::BottomBand(138, 36), "Do you want to quit? Your progress is saved.",
                 theme::body.Colored(theme::mist));

    // Centred 150 to either side, the buttons keep 30 between them: 150 - 270 / 2 = 15 from the
    // middle for each. A wider size needs larger offsets.
    const Vec2 size(270, 84);
    Button& yes = theme::AddDangerButton(board, "QuitYes", Place::Bottom({-150, 36}, size), "YES", Icon::Power);
    yes.clicked.Connect(parts.menu, &MainMenu::Yes);
    Button& no = theme::AddPrimaryButton(board, "QuitNo", Place::Bottom({150, 36}, size), "NO", Icon::Bus);
    no.clicked.Connect(parts.menu, &MainMenu::Back);

    QuitPanel& panel = screen.Add<QuitPanel>();
    panel.YesBtn = yes.Owner();
    panel.NoBtn = no.Owner();
}

}  // namespace kerbside
