/*
 * Builds the tasks screen, whose two pages, daily tasks and lifetime achievements, lie in the same
 * place under a pair of tabs. The icon arrays drive the building: each icon makes one row, and its
 * position in the array picks the enumeration value and thus the goal. AddRow creates the widgets
 * and hands them to the row's own component, while AchievementPanel receives the tabs and pages to
 * switch between.
 */
#include "content/scenes/menu/rewards/Rewards.h"
#include "game/progression/Achievement.h"
#include "game/progression/DailyTask.h"

namespace kerbside {
namespace {

// Two columns of five hold ten rows, as many as each icon array has. They take 5 * 91 + 4 * 9 =
// 491 of the 520 that the page has below the tabs.
constexpr int rowsDown = 5;
const Vec2 rowSize{590, 91};
const Vec2 rowGap{12, 9};

// In the order of the two enumerations.
constexpr std::array dailyIcons{Icon::Hourglass, Icon::Clock, Icon::Speedometer, Icon::CalendarCheck, Icon::Tree,
                                Icon::Car,       Icon::Fire,  Icon::Bus,         Icon::Puzzle,        Icon::Brush};
// Adding an icon adds a row, so the length has to match the enumeration as well as the order.
constexpr std::array achievementIcons{Icon::Hourglass, Icon::Road, Icon::Fire,  Icon::Tree,    Icon::Car,
                                      Icon::Puzzle,    Icon::Bus,  Icon::Coins, Icon::Diamond, Icon::Brush};

/// The rows fill the left column first.
template <class Row>
Row& AddRow(Object& page, const Goal& goal, Icon icon, Color color) {
    // Cells are counted across two columns, so the index is turned to run downwards: 0, 1 and 4 go
    // to cells 0, 2 and 8, while 5 and 9 go to cells 1 and 9. An eleventh row, index 10, would get
    // cell 2 and cover the second one.
    const int index = page.ChildCount();
    const Place place = Place::Cell(index % rowsDown * 2 + index / rowsDown, 2, rowSize, rowGap);
    Object& card = theme::AddCard(page, std::string(goal.key), place).Owner();
    Row& row = card.Add<Row>();

    Object& badge =
        ui::AddBox(card, "Badge", Place::Left({12, 3}, Vec2(60)), color, {.radius = 16, .sheen = 0.2f}).Owner();
    ui::AddIcon(badge, "Icon", Place::Fill(13), icon);
    const TextStyle lettering = theme::body.Sized(20).Weighted(FontWeight::Bold).Aligned(TextAlign::Left);
    row.currentValueTxt =
        ui::AddLabel(card, "Progress", Place::Fill(84, 5, 150, 38), std::string(goal.title), lettering);
    row.filledImage = theme::AddProgressBar(card, "Bar", Place::BottomLeft({84, 17}, {250, 18}));
    theme::AddPriceTag(card, "Coins", Place::BottomLeft({338, 12}, {100, 28}), std::to_string(goal.coins)).style.size =
        21;

    // The button and the claimed mark share this place, so one of them should show at a time. The
    // mark starts switched off.
    const Place end = Place::Right({12, 3}, {130, 62});
    Button& claim = theme::AddPrimaryButton(card, fmt::format("Claim{}", goal.key), end, "CLAIM");
    // The button is visible from the start but does not respond; the row holds it as rewardBtn to
    // enable it.
    claim.interactable = false;
    claim.clicked.Connect(row, &Row::RewardBtn);
    row.rewardBtn = claim;
    row.unClaimedStuff = claim.Owner();
    row.claimedStuff = AddClaimedMark(card, end);
    return row;
}

Object& AddPage(Object& board, std::string name) {
    return ui::AddGroup(board, std::move(name), Place::Fill(6, 76, 6, 0));
}

Object& AddDailyPage(Object& board) {
    Object& page = AddPage(board, "DailyTasks");
    page.Add<DailyTasks>();
    for (const Icon icon : dailyIcons) {
        // Read before AddRow adds its card, the child count runs 0, 1, 2 and so on. This holds
        // while the page starts empty and each row adds exactly one direct child.
        const auto task = static_cast<DailyTasks::DailyTask>(page.ChildCount());
        AddRow<DailyTask>(page, DailyTasks::GoalOf(task), icon, theme::blue).dailyTask = task;
    }
    return page;
}

Object& AddAchievementsPage(Object& board) {
    Object& page = AddPage(board, "LifetimeAchievements");
    for (const Icon icon : achievementIcons) {
        const auto achievement = static_cast<AchievementPanel::Achievements>(page.ChildCount());
        AddRow<Achievement>(page, AchievementPanel::GoalOf(achievement), icon, theme::purple).achievement = achievement;
    }
    // The daily page stays on, so it is the one seen first.
    page.SetActive(false);
    return page;
}

// Returns the tab's image, which the panel keeps to colour the chosen tab and the other one. With
// a step of 289 + 12, the tabs start at 18 and 319.
Ref<Image> AddTab(Object& board, AchievementPanel& panel, int index, std::string name, std::string label, Icon icon,
                  void (AchievementPanel::*open)()) {
    const Vec2 size(289, 62);
    const Place place = Place::TopLeft({18 + index * (size.x + rowGap.x), 14}, size);
    Button& tab = theme::AddButton(board, std::move(name), place, std::move(label), theme::grey, icon);
    tab.clicked.Connect(PlayClick);
    tab.clicked.Connect(panel, open);
    return tab.Owner().Get<Image>();
}

}  // namespace

void AddAchievementsPanel(MenuParts& parts) {
    Object& screen = parts.AddScreen("AchievementsPanel", "TASKS");
    parts.menu.achievementsPanel = screen;
    AchievementPanel& panel = screen.Add<AchievementPanel>();
    Object& board = theme::AddPanel(AddScreenBody(screen), "Board", Place::Center({0, 6}, {1228, 596})).Owner();

    // Despite the names, these two hold colours. The tabs are created in the same grey.
    panel.yellowSprite = theme::yellow.Shaded(0.84f);
    panel.greySprite = theme::grey;
    panel.dailyTasksBtnImg =
        AddTab(board, panel, 0, "DailyTasksTab", "DAILY TASKS", Icon::Calendar, &AchievementPanel::DailyTasksBtn);
    panel.achievementsBtnImg =
        AddTab(board, panel, 1, "AchievementsTab", "ACHIEVEMENTS", Icon::Trophy, &AchievementPanel::AchievementsBtn);
    theme::AddSecondaryButton(board, "TasksContinue", Place::TopRight({18, 14}, {220, 62}), "CONTINUE")
        .clicked.Connect(parts.menu, &MainMenu::Back);
    panel.dailyTasksPanel = AddDailyPage(board);
    panel.achievementsPanel = AddAchievementsPage(board);
}

}  // namespace kerbside
