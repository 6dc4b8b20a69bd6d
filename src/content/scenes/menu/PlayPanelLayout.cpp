/*
 * Builds the play panel: logo, two side columns of tiles, promotion banner, play button with a
 * hint hand, and settings button. AddPlayPanel creates the group, hands it to MainMenu and lets
 * the helpers hang widgets below it. The tile buttons are stored in MenuParts, which is how later
 * builders reach them: AddSocialPanel connects the social tile, so this code has to run before it.
 * The panel is left switched off.
 */
#include "content/scenes/menu/MenuParts.h"
#include "content/scenes/shell/Branding.h"
#include "content/templates/CrossPromotion.h"
#include "game/menu/BtnGroupOpenClose.h"
#include "game/menu/OnBoarding.h"
#include "game/menu/PlayPanel.h"

namespace kerbside {
namespace {

const Vec2 tileSize{116, 108};
constexpr float tileGap = 14;
// Holds exactly three tiles and the two gaps between them: 3 * 108 + 2 * 14 = 352 high. A fourth
// tile needs a change here and in AddTile's count of 3.
const Vec2 columnSize{tileSize.x, 3 * tileSize.y + 2 * tileGap};

// The column's child count is taken as the slot before the tile is added, so the order of calls is
// the order of the tiles. Any other child put in the column would use up a slot.
Button& AddTile(Object& column, std::string name, std::string label, Icon icon, Color color) {
    const Place place = Place::Column(column.ChildCount(), 3, tileSize, tileGap);
    return theme::AddTileButton(column, std::move(name), place, std::move(label), icon, color);
}

/// A handle above the column that folds it away.
void MakeFoldable(Object& panel, Object& column, Vec2 offset) {
    using GroupAction = BtnGroupOpenClose::GroupAction;
    // Half the column is 176, and 34 is half the handle's height of 48 plus a gap of 10.
    const Place place = Place::Left(offset + Vec2(0, columnSize.y / 2 + 34), {tileSize.x, 48});
    // Both handles share one place and belong to the panel, not to the column they fold.
    Object& fold = theme::AddButton(panel, "FoldPrizes", place, "", theme::card, Icon::ChevronUp).Owner();
    Object& unfold = theme::AddButton(panel, "UnfoldPrizes", place, "", theme::card, Icon::ChevronDown).Owner();
    unfold.SetActive(false);
    // Each handle gets its own component with the same references and save name; the action alone
    // differs. The first pair spells out its type so that the braces of the second can convert to
    // it.
    for (const auto& [handle, action] : {std::pair(&fold, GroupAction::close), {&unfold, GroupAction::open}}) {
        BtnGroupOpenClose& group = handle->Add<BtnGroupOpenClose>();
        group.groupAction = action;
        group.openBtn = unfold;
        group.closeBtn = fold;
        group.btnGroup = column;
        group.saveName = "PrizeButtons";
    }
}

// The spinner and social tiles get no handler here.
void AddSideButtons(MenuParts& parts, Object& panel) {
    const Vec2 offset(22, 10);
    Object& left = ui::AddGroup(panel, "PrizeButtons", Place::Left(offset, columnSize));
    parts.storeButton = AddTile(left, "Store", "STORE", Icon::Cart, theme::orange);
    parts.spinnerButton = AddTile(left, "Spinner", "SPIN", Icon::Spinner, theme::purple);
    parts.timedRewardsButton = AddTile(left, "TimedRewards", "REWARDS", Icon::Gift, theme::red);
    MakeFoldable(panel, left, offset);

    Object& right = ui::AddGroup(panel, "GoalButtons", Place::Right(offset, columnSize));
    parts.dailyButton = AddTile(right, "DailyChallenge", "DAILY", Icon::CalendarCheck, theme::green);
    parts.achievementsButton = AddTile(right, "Achievements", "TASKS", Icon::Trophy, theme::yellow);
    parts.socialButton = AddTile(right, "Social", "SOCIAL", Icon::Share, theme::blue);

    parts.storeButton->clicked.Connect(parts.menu, &MainMenu::StoreBtn);
    parts.timedRewardsButton->clicked.Connect(parts.menu, &MainMenu::TimedRewardsBtn);
    parts.dailyButton->clicked.Connect(parts.menu, &MainMenu::DailychallengeLevel);
    parts.achievementsButton->clicked.Connect(parts.menu, &MainMenu::AchievementsBtn);
}

}  // namespace

void AddPlayPanel(MenuParts& parts) {
    MainMenu& menu = parts.menu;
    Object& panel = ui::AddGroup(parts.screens, "PlayPanel");
    panel.Add<PlayPanel>();
    panel.SetActive(false);
    menu.playPanel = panel;

    AddLogo(panel, Place::BottomLeft({22, 20}, logoSize * 0.78f));
    AddSideButtons(parts, panel);
    AddPromotionBanner(panel, Place::Bottom({0, 30}, promotionBannerSize), UTM::Screen_Name::MainMenu);

    Button& play = theme::AddPrimaryButton(panel, "Play", Place::BottomRight({30, 26}, {340, 108}), "PLAY", Icon::Play);
    play.clicked.Connect(menu, &MainMenu::GarageBtn);
    AddPulse(play.Owner(), 1.04f);

    // Has the same place as the play button, so the hand points at that button. Move or resize the
    // two together.
    Object& hint = ui::AddGroup(panel, "OnBoarding", Place::BottomRight({30, 26}, {340, 108}));
    AddPulse(theme::AddHand(hint, "Hand", {120, 22}, 80).Owner(), 1.2f);
    hint.SetActive(false);
    hint.Add<OnBoarding>().tutorialBG = hint;
    menu.onBoardingObj = hint;

    // Last, since the hand puts itself beneath the last child.
    theme::AddRoundButton(panel, "Settings", Place::TopLeft({116, 14}, theme::roundButtonSize), Icon::Settings)
        .clicked.Connect(menu, &MainMenu::SettingsBtn);
}

}  // namespace kerbside
