/*
 * Builds the screen of mode cards and the dialog that offers a locked mode for a video. Each card
 * gets a picture, a name, a set of state pills and a set of texts, and `ModeSelection` receives
 * the last two along with the clicks. Three orders are in play: `layoutOrder` places the cards,
 * `tapModes` numbers the clicks, and `cardModes` orders the stored lists and the dialog's
 * pictures.
 */
#include <algorithm>

#include "content/scenes/menu/MenuParts.h"
#include "content/scenes/menu/ModeLooks.h"
#include "content/scenes/shell/Dioramas.h"
#include "content/scenes/shell/WhenShown.h"
#include "engine/core/EnumName.h"
#include "game/menu/ModeSelection.h"

namespace kerbside {
namespace {

const Vec2 cardSize{396, 288};
constexpr float cardGap = 18;
// The 78 left free at the bottom holds the blurb and the name, whose top is at 35 + 38 = 73.
const Place artPlace = Place::Fill(8, 8, 8, 78);
constexpr int columns = 3;

/// As they are laid out: the modes that are open from the start come first.
constexpr std::array layoutOrder{Modes::easy, Modes::offroad,      Modes::traffic,
                                 Modes::hard, Modes::userCreative, Modes::randomMaps};

// A mode missing from the list yields the list's size. In `layoutOrder` that would be 6, a cell in
// a third row, below the two that the grid has room for.
template <class List>
int IndexIn(const List& list, Modes mode) {
    return static_cast<int>(std::ranges::find(list, mode) - list.begin());
}

Object& AddStatePill(Object& states, std::string name, std::string text, Color color) {
    Object& pill = theme::AddPill(states, std::move(name), Place::Fill(), color).Owner();
    ui::AddLabel(pill, "Label", Place::Fill(8, 0, 8, 0), std::move(text), theme::heading.Sized(24));
    pill.SetActive(false);
    return pill;
}

// The three pills fill the same spot and start switched off, so one at most should be shown. A
// mode for which `IsBuilt()` holds reads "PLAY" when done, where the others read "100%".
Object& AddStates(Object& card, const ModeInfo& info) {
    Object& states = ui::AddGroup(card, "State", Place::BottomRight({16, 22}, {100, 42}));
    AddPulse(AddStatePill(states, "NewlyOpened", "NEW", theme::red), 1.15f);
    AddStatePill(states, "UnderWay", "NEW", info.IsBuilt() ? theme::red : theme::night);
    AddStatePill(states, "Done", info.IsBuilt() ? "PLAY" : "100%", theme::green);
    return states;
}

// A card starts out looking locked: `Locked` is on and `Open` is off. The veil reuses `artPlace`
// to cover just the picture, so these texts must be added after the art.
Object& AddTexts(Object& card, const ModeLook& look) {
    Object& texts = ui::AddGroup(card, "Texts");
    Object& lock = ui::AddGroup(texts, "Locked");
    Object& veil = ui::AddBox(lock, "Veil", artPlace, theme::night.WithAlpha(0.4f), {.radius = 14}).Owner();
    Object& disc = theme::AddPill(veil, "Padlock", Place::TopRight({10, 10}, {64, 64}), theme::night).Owner();
    ui::AddIcon(disc, "Icon", Place::Fill(15), Icon::Lock, theme::gold);
    ui::AddLabel(lock, "LockText", Place::BottomRight({18, 16}, {290, 54}), "Locked",
                 theme::caption.Sized(19).Colored(theme::gold).Aligned(TextAlign::Right).OnOneLine());

    ui::AddLabel(texts, "Open", Place::BottomLeft({20, 13}, {250, 24}), look.blurb,
                 theme::caption.Aligned(TextAlign::Left))
        .Owner()
        .SetActive(false);
    return texts;
}

void AddModeCard(Object& grid, ModeSelection& selection, Modes mode) {
    const ModeLook look = LookOf(mode);
    const Place place = Place::Cell(IndexIn(layoutOrder, mode), columns, cardSize, Vec2(cardGap));
    Image& face = theme::AddPanel(grid, fmt::format("{}Mode", EnumName(mode)), place);
    face.box.radius = 22;
    Object& card = face.Owner();
    card.Add<Button>().clicked.Connect(selection, &ModeSelection::ModeClick, IndexIn(ModeSelection::tapModes, mode));

    ui::AddLabel(card, "Name", Place::BottomLeft({20, 35}, {250, 38}), look.title,
                 theme::heading.Aligned(TextAlign::Left));
    Object& art = ui::AddBox(card, "Art", artPlace, look.color, {.radius = 14, .sheen = 0.5f}).Owner();
    AddDiorama(art, Place::Fill(2), mode);
    // Both lists grow by one per card, so entry i of each belongs to `cardModes[i]`, not to the
    // i-th card on the screen.
    selection.State.push_back(AddStates(card, InfoOf(mode)));
    selection.Texts.push_back(AddTexts(card, look));
}

void AddUnlockPopUp(MenuParts& parts) {
    const theme::Dialog dialog = parts.AddPopUp("UnlockMode", "MODE LOCKED", {600, 470}, theme::purple);
    parts.menu.UnlockModePopUp = dialog.root;
    // `AddPopUp` leaves the close button unconnected; here it goes through `MainMenu::Back`
    // instead of just hiding the dialog.
    dialog.close->clicked.Connect(parts.menu, &MainMenu::Back);

    Object& pictures = ui::AddGroup(dialog.panel, "Pictures", Place::Top({0, 50}, {460, 256}));
    for (const Modes mode : ModeSelection::cardModes) AddDiorama(pictures, Place::Fill(), mode);
    Text& offer = ui::AddLabel(dialog.panel, "Offer", Place::BottomBand(124, 56, 30), "", theme::body);
    // The pictures lie on top of each other in `cardModes` order, so a picture's sibling index is
    // its card index. If `modeToUnlock` is 2, only the third picture stays on and the text names
    // `cardModes[2]`. It is read at each showing, since the dialog is built once for all modes.
    dialog.root.Add<WhenShown>([&pictures, &offer] {
        const int card = ModeSelection::modeToUnlock;
        for (const Ref<Object>& picture : pictures.Children()) picture->SetActive(picture->SiblingIndex() == card);
        offer.text = fmt::format("Watch a video to open <b>{}</b> mode right now!",
                                 LookOf(ModeSelection::cardModes.at(card)).title);
    });
    theme::AddVideoButton(dialog.panel, "UnlockModeVideo", Place::Bottom({0, 34}, {320, 80}), "UNLOCK")
        .clicked.Connect(parts.menu, &MainMenu::WatchVideoToUnlockMode);
}

}  // namespace

void AddModePanel(MenuParts& parts) {
    Object& panel = parts.AddScreen("ModePanel", "MODES");
    parts.menu.modesPanel = panel;
    ModeSelection& selection = panel.Add<ModeSelection>();
    // Two rows of three: (396 + 18) * 3 + 18 = 1260 wide and (288 + 18) * 2 + 18 = 630 high.
    const Vec2 gridSize = (cardSize + cardGap) * Vec2(columns, 2) + cardGap;
    Object& grid = ui::AddGroup(AddScreenBody(panel), "Cards", Place::Center({0, 6}, gridSize));
    for (const Modes mode : ModeSelection::cardModes) AddModeCard(grid, selection, mode);
    AddUnlockPopUp(parts);
}

}  // namespace kerbside
