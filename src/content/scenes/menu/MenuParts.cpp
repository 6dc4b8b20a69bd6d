/*
 * Supplies the shared pieces from which the menu's panels are built: screens, dialogs, titles and
 * a pulsing effect. Screens and dialogs start switched off, and each dialog's close button joins
 * `menu.backKeyButtons` as it is made.
 */
#include "content/scenes/menu/MenuParts.h"

#include "engine/animation/Animator.h"
#include "game/sound/AudioManager.h"

namespace kerbside {

Object& MenuParts::AddScreen(std::string name, std::string title) const {
    Object& screen = theme::AddBackground(screens, std::move(name)).Owner();
    AddScreenTitle(screen, std::move(title));
    screen.SetActive(false);
    return screen;
}

theme::Dialog MenuParts::AddPopUp(std::string name, std::string title, Vec2 size, Color plate) const {
    const theme::Dialog dialog =
        theme::AddDialog(popUps, std::move(name), std::move(title), size, theme::Closable::Yes, plate);
    dialog.root.SetActive(false);
    menu.backKeyButtons.push_back(dialog.close);
    return dialog;
}

theme::Dialog MenuParts::AddSelfClosingPopUp(std::string name, std::string title, Vec2 size, Color plate) const {
    const theme::Dialog dialog = AddPopUp(std::move(name), std::move(title), size, plate);
    // Captures the dialog's object itself, because the local `dialog` is gone by the time anyone
    // clicks.
    dialog.close->clicked.Connect([&root = dialog.root] {
        PlaySound(&AudioClips::backButtonClick);
        root.SetActive(false);
    });
    return dialog;
}

Text& AddScreenTitle(Object& screen, std::string title) {
    return ui::AddLabel(screen, "Title", Place::TopLeft({112, 18}, {240, 66}), std::move(title),
                        theme::overlay.Sized(38).Aligned(TextAlign::Left).OnOneLine());
}

Object& AddScreenBody(Object& screen) {
    return ui::AddGroup(screen, "Body", Place::Fill(0, MenuParts::topBarHeight, 0, 0));
}

void AddPulse(Object& object, float swell) {
    // The last key equals the first, so the loop restarts without a jump. Its time must match the
    // loop's length of 1.2 s.
    object.Add<Animator>().AddLoop("pulse", 1.2s).Scale(object, {{0, 1}, {0.6f, swell}, {1.2f, 1}});
}

}  // namespace kerbside
