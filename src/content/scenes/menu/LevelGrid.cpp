/*
 * Builds the level screen once for all modes: pages of numbered tiles, arrows to turn them, a
 * progress row and an offline notice. `LevelSelection` sits on the menu's own object and receives
 * the tile clicks and the locks, while `ModernLevels` sits on the screen and turns the pages.
 * Whatever depends on the mode is left to `WhenShown` callbacks, which read `CurrentMode()`. Pages
 * must be added in ascending order, because the count of locks so far decides the next level
 * number.
 */
#include "content/scenes/menu/MenuParts.h"
#include "content/scenes/menu/ModeLooks.h"
#include "content/scenes/shell/WhenShown.h"
#include "game/menu/LevelSelection.h"
#include "game/menu/ModernLevels.h"

namespace kerbside {
namespace {

const Vec2 tileSize{172, 144};
constexpr float tileGap = 20;
constexpr int columns = 5;
// One gap follows each tile and one more closes the edge, so the width is (172 + 20) * 5 + 20 =
// 980. The row count is an integer division, so `levelsPerPage` must be a multiple of `columns` or
// the last row is not counted.
const Vec2 pageSize = (tileSize + tileGap) * Vec2(columns, ModernLevels::levelsPerPage / columns) + tileGap;
const Place numberPlace = Place::TopBand(14, 72);
const Place markPlace = Place::Bottom({0, 22}, {34, 34});

/// The button is green once its level is completed, and yellow for the level to play next.
void AddLevelTile(Object& page, LevelSelection& selection, int level) {
    // `ChildCount()` is read before the slot is added, so each page's first tile gets cell 0,
    // whatever its level number.
    Object& slot = ui::AddGroup(page, "Slot", Place::Cell(page.ChildCount(), columns, tileSize, Vec2(tileGap)));
    const std::string number = std::to_string(level);
    Button& button = theme::AddButton(slot, "Level" + number, Place::Fill(), number, theme::green);
    button.clicked.Connect(selection, &LevelSelection::SelectLevel, level);
    Text& label = theme::LabelOf(button);
    label.Owner().Get<UiRect>()->SetPlace(numberPlace);
    Image& mark = ui::AddIcon(button.Owner(), "Mark", markPlace, Icon::Play);
    // With a progress of 4, tiles 1 to 4 turn green with a check and tile 5 turns yellow. Later
    // tiles turn yellow too, but the lock can cover them. The face colour must be set before the
    // label, whose outline is a darker shade of it.
    slot.Add<WhenShown>([&face = *button.Owner().Get<Image>(), &label, &mark, level] {
        const bool isCompleted = level <= CurrentMode().Progress();
        face.color = isCompleted ? theme::green : theme::yellow;
        mark.icon = isCompleted ? Icon::CheckCircle : Icon::Play;
        label.style = theme::title.Sized(62).Outlined(3, face.color.Shaded(0.52f));
    });

    // Added after the button so that it lies on top, and 1 larger on each side so that no edge of
    // the button shows. The lock of level n ends up at index n - 1 of `selection.Levels`.
    Object& lock = ui::AddPanel(slot, "Lock", Place::Fill(-1), theme::well, 20).Owner();
    ui::AddLabel(lock, "Number", numberPlace, number, theme::title.Sized(54).Colored(theme::grey));
    ui::AddIcon(lock, "Padlock", markPlace, Icon::Lock, theme::grey);
    selection.Levels.push_back(lock);
}

/// The grid has a tile for each level of the longest mode; the others hide the tiles that they lack.
int MostLevels() {
    int most = 0;
    for (const Modes mode : numberedModes) most = std::max(most, InfoOf(mode).Levels());
    return most;
}

Object& AddPage(Object& board, LevelSelection& selection, std::string name) {
    Object& page = ui::AddGroup(board, std::move(name), Place::Top({0, 0}, pageSize));
    page.SetActive(false);
    // Each tile adds one lock, so after 15 tiles the next page starts at 16. If the longest mode
    // ends partway through a page, `last` stops there, and a page that would start beyond it stays
    // empty.
    const int first = static_cast<int>(selection.Levels.size()) + 1;
    const int last = std::min(first + ModernLevels::levelsPerPage - 1, MostLevels());
    for (int level = first; level <= last; ++level) AddLevelTile(page, selection, level);
    return page;
}

// `side` is -1 for left and 1 for right. It mirrors the position and picks both the chevron and
// the word given to `NextLevel`.
Object& AddPageArrow(Object& board, ModernLevels& pager, std::string name, float side) {
    const Place place = Place::Center({side * (pageSize.x / 2 + 74), 30}, {96, 100});
    Button& arrow = theme::AddRoundButton(board, std::move(name), place,
                                          side < 0 ? Icon::ChevronLeft : Icon::ChevronRight, theme::yellow);
    arrow.clicked.Connect(pager, &ModernLevels::NextLevel, side < 0 ? "left" : "right");
    return arrow.Owner();
}

// The row takes 26 + 36 = 62 from the board's bottom, which fits in the 64 that `AddLevelGrid`
// adds below the page.
void AddProgress(Object& screen, Object& board) {
    Object& row = ui::AddGroup(board, "Progress", Place::BottomBand(26, 36, 26));
    Image& bar = theme::AddProgressBar(row, "Bar", Place::Fill(0, 5, 250, 5));
    Text& count = ui::AddLabel(row, "Count", Place::Right({0, 0}, {236, 36}), "",
                               theme::caption.Sized(22).Aligned(TextAlign::Right));
    // Finds the title by the object name that `AddScreenTitle` gives it, so the two must agree.
    // With 12 of 30 levels done, the bar fills to 0.4.
    screen.Add<WhenShown>([&title = *screen.Child("Title").Get<Text>(), &bar, &count] {
        const ModeInfo& info = CurrentMode();
        title.text = LookOf(info.mode).title;
        bar.fillAmount = InverseLerp(0, info.Levels(), info.Progress());
        count.text = fmt::format("{} / {} COMPLETED", info.Progress(), info.Levels());
    });
}

void AddNoNetworkPopUp(MenuParts& parts, LevelSelection& selection) {
    const theme::Dialog dialog = parts.AddSelfClosingPopUp("NoNetwork", "NO INTERNET", {600, 400}, theme::orange);
    selection.InternetNotAvailable = dialog.root;
    ui::AddIcon(dialog.panel, "Wifi", Place::Top({0, 76}, {96, 96}), Icon::Wifi, theme::mist);
    ui::AddLabel(dialog.panel, "Message", Place::BottomBand(130, 84, 50),
                 "You are offline. You can still drive, but there will be no reward videos.", theme::body);
    Button& goOn = theme::AddPrimaryButton(dialog.panel, "PlayOffline", Place::Bottom({0, 34}, {320, 80}), "CONTINUE");
    goOn.clicked.Connect([&root = dialog.root] { root.SetActive(false); });
    // Only this button goes on to the level; the dialog's close button just hides the notice.
    goOn.clicked.Connect(selection, &LevelSelection::SelectLevelAfterPopup);
}

}  // namespace

void AddLevelGrid(MenuParts& parts) {
    LevelSelection& selection = parts.menu.Owner().Add<LevelSelection>();
    parts.menu.levelSelection = selection;
    Object& screen = parts.AddScreen("LevelGrid", "LEVELS");
    selection.LevelParent = screen;

    const Place boardPlace = Place::Center({0, 6}, pageSize + Vec2(0, 64));
    Object& board = theme::AddPanel(AddScreenBody(screen), "Board", boardPlace).Owner();
    ModernLevels& pager = screen.Add<ModernLevels>();
    pager.Levels_1_15 = AddPage(board, selection, "Levels_1_15");
    pager.Levels_16_30 = AddPage(board, selection, "Levels_16_30");
    pager.Levels_31_45 = AddPage(board, selection, "Levels_31_45");
    pager.Left = AddPageArrow(board, pager, "PreviousPage", -1);
    pager.Right = AddPageArrow(board, pager, "NextPage", 1);
    AddProgress(screen, board);
    AddNoNetworkPopUp(parts, selection);
}

}  // namespace kerbside
