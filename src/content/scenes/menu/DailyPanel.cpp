/*
 * Builds the menu's screen of daily challenges and the countdown on its front page. Each course
 * has a tile made of three layers in the same place: the button that starts it, a green one for
 * driving it again, and a locked look. AddDailyPanel fills the lists of DailyChallenge in course
 * order, so that an index in them is a level. Whenever the screen is shown, the challenges are
 * brought up to date first and the retry buttons after them. A retry button opens an offer that is
 * paid for by video or with coins.
 */
#include "content/scenes/DailyScene.h"
#include "content/scenes/menu/MenuParts.h"
#include "content/scenes/shell/WhenShown.h"
#include "engine/ui/Painter.h"
#include "game/menu/DailyChallenge.h"
#include "game/menu/Penalty.h"

namespace kerbside {
namespace {

const Vec2 tileSize{222, 176};
const Vec2 tileGap{16, 16};
constexpr int columns = 5;
/// A row to each, from the gentle courses to the hard ones.
constexpr std::array rowColors{theme::blue, theme::purple, theme::red};
// Each tile takes up itself and one gap, 238 by 192, and a last gap closes the far edges: five
// columns and three rows make 1206 by 592.
const Vec2 boardSize = (tileSize + tileGap) * Vec2(columns, rowColors.size()) + tileGap;
const Vec2 mapSize{170, 76};

Place TilePlace(int level) {
    return Place::Cell(level, columns, tileSize, tileGap);
}

/// The course from above, turned so that it runs from left to right.
TexturePtr CourseMap(const Path& path) {
    // Painted at twice the size at which it is shown, 340 by 152, to keep the lines sharp.
    const Vec2 size = mapSize * 2.0f;
    return Painter::Paint(size.x, size.y, [path, size](Painter& painter) {
        constexpr float margin = 18, step = 8;
        // Turns the end of the course to a heading of 90: if it lies at 30 from the start, the
        // turn is 60.
        const Quat sideways = Euler(0, 90 - HeadingOf(path.End().position), 0);
        std::vector<Vec2> line;
        Rect bounds{Vec2(0), Vec2(0)};
        for (const Vec3& point : path.Points(0, step)) {
            const Vec3 turned = sideways * point;
            line.emplace_back(turned.x, -turned.z);
            bounds = {glm::min(bounds.min, line.back()), glm::max(bounds.max, line.back())};
        }
        // The added 1 avoids a division by zero when a straight course has no extent on one axis.
        // The smaller scale is used for both axes, which keeps the shape: bounds of 607 by 57 give
        // 304 / 608 = 0.5 and 116 / 58 = 2, so 0.5 is taken.
        const Vec2 fit = (size - 2 * margin) / (bounds.Size() + 1.0f);
        for (Vec2& point : line) point = size / 2.0f + (point - bounds.Center()) * std::min(fit.x, fit.y);
        // The order is from back to front. The dark line is 20 wide and the white one 8, which
        // leaves a dark edge of 6 on either side.
        painter.Polyline(line, 20, theme::night.WithAlpha(0.55f));
        painter.Polyline(line, 8, theme::white);
        painter.Circle(line.front(), 13, theme::white);
        painter.Circle(line.back(), 17, theme::gold);
        painter.Symbol(Icon::FinishFlag, line.back(), 20, theme::night);
    });
}

// The maps are painted on the first call and kept until the program ends, so later calls cost
// nothing. The index is the level.
const std::vector<TexturePtr>& CourseMaps() {
    static const std::vector<TexturePtr> maps = [] {
        std::vector<TexturePtr> painted;
        for (const DailyCourse& course : DailyCourses()) painted.push_back(CourseMap(course.record.course.path));
        return painted;
    }();
    return maps;
}

void AddDayLabel(Object& tile, int level, Color color) {
    ui::AddLabel(tile, "Day", Place::TopBand(8, 38), fmt::format("DAY {}", level + 1), theme::heading.Colored(color));
}

/// The course's map and title.
void AddCourse(Object& tile, int level, Color tint) {
    const DailyCourse& course = DailyCourses().at(level);
    ui::AddImage(tile, "Map", Place::Top({0, 48}, mapSize), CourseMaps().at(level), tint);
    ui::AddLabel(tile, "Title", Place::BottomBand(18, 30, 12), course.title,
                 theme::heading.Sized(22).Colored(tint).OnOneLine());
}

// Used by both the challenge's button and the retry button, so that a tile looks the same in
// either state but for its colour and tick.
Object& AddOpenLook(Object& button, int level) {
    Object& look = ui::AddGroup(button, "Open");
    AddDayLabel(look, level, theme::white);
    AddCourse(look, level, theme::white);
    return look;
}

/// It lies over the challenge's button, and takes its place once the challenge has been won.
Object& AddRetryButton(Object& layer, int level, Object& offer) {
    Button& retry = theme::AddButton(layer, fmt::format("RetryDay{}", level + 1), TilePlace(level), "", theme::green);
    retry.clicked.Connect([level, &offer] {
        // The choice comes before the offer is opened, because the offer fills in its text from
        // DailyChallenge::daily as it is shown.
        DailyChallenge::Choose(level);
        offer.SetActive(true);
    });
    AddOpenLook(retry.Owner(), level);
    ui::AddIcon(retry.Owner(), "Tick", Place::TopRight({12, 12}, {30, 30}), Icon::CheckCircle);
    return retry.Owner();
}

// Adds the cover with two alternative contents, a padlocked course and a countdown with a button
// to open it early. Each goes into its own list, so this has to be called once for each level and
// in order.
void AddLockedLook(Object& layer, DailyChallenge& challenges, int level) {
    Object& lock = ui::AddPanel(layer, "Locked", TilePlace(level), theme::well, 20).Owner();
    challenges.disabledStuff.push_back(lock);
    AddDayLabel(lock, level, theme::grey);

    Object& later = ui::AddGroup(lock, "Later");
    AddCourse(later, level, theme::grey.WithAlpha(0.7f));
    ui::AddIcon(later, "Padlock", Place::TopRight({14, 13}, {28, 28}), Icon::Lock, theme::grey);
    challenges.lockedTxt.push_back(later);

    Object& frame = ui::AddGroup(lock, "Countdown");
    ui::AddLabel(frame, "Caption", Place::TopBand(46, 22), "OPENS IN", theme::caption.Sized(16));
    challenges.timers.push_back(ui::AddLabel(frame, "Time", Place::TopBand(66, 32, 10), "", theme::amount.Sized(23)));
    // This call counts days from 1, unlike DailyLevelSelection: the button for day 3 passes 3,
    // though its level is 2.
    theme::AddVideoButton(frame, fmt::format("UnlockDay{}", level + 1), Place::BottomBand(10, 60, 12), "OPEN NOW")
        .clicked.Connect(challenges, &DailyChallenge::WatchVideoForDailyChallenge, level + 1);
}

// The row gives the colour: level 7 is in row 7 / 5 = 1 and so is purple. With three colours there
// is room for 15 levels; one more would make at() throw.
void AddLevelButton(DailyChallenge& challenges, int level) {
    Button& button = theme::AddButton(*challenges.LevelParent, fmt::format("Day{}", level + 1), TilePlace(level), "",
                                      rowColors.at(level / columns));
    button.clicked.Connect(challenges, &DailyChallenge::DailyLevelSelection, level);
    challenges.enabledStuff.push_back(AddOpenLook(button.Owner(), level));
    challenges.Alerts.push_back(theme::AddAlertBadge(button.Owner()));
}

/// A drawer that sticks out from behind the button, which is the first of its column.
Text& AddFrontPageCountdown(Object& button) {
    constexpr float width = 168, tucked = 24;
    const float buttonWidth = button.Get<UiRect>()->Size().x;
    // Measured from the right: for a button 200 wide the drawer ends 176 in, so 24 of it are
    // tucked behind the button. The texts keep to the 168 that stick out.
    const Place place = Place::TopRight({buttonWidth - tucked, 20}, {width + tucked, 64});
    Object& drawer = theme::AddWell(*button.Parent(), "Countdown", place).Owner();
    // First among its siblings, so that it is drawn before the button and ends up behind it.
    drawer.SetSiblingIndex(0);
    ui::AddLabel(drawer, "Caption", Place::TopLeft({0, 8}, {width, 22}), "NEXT CHALLENGE", theme::caption.Sized(16));
    return ui::AddLabel(drawer, "Time", Place::TopLeft({8, 30}, {width - 16, 26}), "", theme::amount.Sized(19));
}

Object& AddRetryOffer(MenuParts& parts) {
    const theme::Dialog dialog = parts.AddSelfClosingPopUp("RetryOffer", "DRIVE IT AGAIN?", {620, 440}, theme::green);
    Object& card = dialog.panel;
    ui::AddIcon(card, "Trophy", Place::Top({0, 70}, {88, 88}), Icon::Trophy, theme::gold);
    Text& title = ui::AddLabel(card, "Course", Place::TopBand(168, 44, 40), "", theme::heading);
    Text& terms = ui::AddLabel(card, "Terms", Place::TopBand(214, 76, 60), "", theme::body.Colored(theme::mist));
    // One dialog serves every level, so its texts are set each time it is shown. Being online or
    // having enough coins is enough for a retry; the second text needs both to be missing.
    dialog.root.Add<WhenShown>([&title, &terms] {
        const int level = DailyChallenge::daily;
        const bool canRetry = AdsManager::IsInternetConnection() || Penalty::CanPay();
        title.text = fmt::format("Day {}: {}", level + 1, DailyCourses().at(level).title);
        terms.text = canRetry ? "You have won this challenge. Win it again and its reward is paid again."
                              : "You do not have enough coins. Go online to retry for a video instead.";
    });

    auto& penalty = dialog.root.Add<Penalty>();
    // Both buttons stand in the same place, and Penalty is given the two of them below.
    const Place place = Place::Bottom({0, 40}, {320, 84});
    Button& video = theme::AddVideoButton(card, "RetryByVideo", place, "RETRY");
    video.clicked.Connect(parts.menu, &MainMenu::WatchVideoToUnlockDailyChallenge);
    Button& coins = theme::AddPriceButton(card, "RetryByCoins", place, std::to_string(Penalty::price));
    coins.clicked.Connect(penalty, &Penalty::PayPenaltyCoins);
    penalty.VideoBtn = video.Owner();
    penalty.CoinsBtn = coins.Owner();
    return dialog.root;
}

}  // namespace

void AddDailyPanel(MenuParts& parts) {
    auto& challenges = parts.menu.Owner().Add<DailyChallenge>();
    parts.menu.dailyChallenge = challenges;
    challenges.mainMenuTimer = AddFrontPageCountdown(parts.dailyButton->Owner());

    Object& screen = parts.AddScreen("DailyChallengePanel", "DAILY");
    parts.menu.dailyChallengePanel = screen;
    Object& board = theme::AddPanel(AddScreenBody(screen), "Board", Place::Center({0, 4}, boardSize)).Owner();
    // The order of these three groups is the order of the layers: a won tile covers its challenge,
    // and a lock covers both.
    challenges.LevelParent = ui::AddGroup(board, "Challenges");
    Object& won = ui::AddGroup(board, "Won");
    Object& locks = ui::AddGroup(board, "Locks");
    Object& offer = AddRetryOffer(parts);
    for (int level = 0; level < std::ssize(DailyCourses()); ++level) {
        AddLevelButton(challenges, level);
        AddRetryButton(won, level, offer);
        AddLockedLook(locks, challenges, level);
    }
    // The position of a retry button within its group serves as its level, so that group must hold
    // nothing else and keep the order of the courses.
    screen.Add<WhenShown>([&challenges, &won] {
        challenges.LevelsUnlockedNum();
        for (const Ref<Object>& retry : won.Children())
            retry->SetActive(DailyChallenge::IsCompleted(retry->SiblingIndex()));
    });
}

}  // namespace kerbside
