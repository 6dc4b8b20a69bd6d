#include "content/kit/Theme.h"
#include "content/scenes/shell/WhenShown.h"
#include "content/templates/CrossPromotion.h"
#include "content/templates/bus/Bus.h"
#include "content/templates/play/EndScreen.h"
#include "content/templates/play/PlayInterface.h"
#include "content/templates/play/PlayPictures.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/driving/KeyboardDriver.h"
#include "game/level/GameManager.h"
#include "game/level/GameplayVideoPanel.h"
#include "game/level/LevelFailPanel.h"
#include "game/level/PanelManager.h"
#include "game/level/PausePanelCity.h"
#include "game/level/WinPanel.h"
#include "game/menu/MainMenu.h"
#include "game/shell/Ads.h"
#include "game/shell/LoadingADPanel.h"
#include "game/shell/ShowAdOnClose.h"

namespace kerbside::playInterface {
namespace {

constexpr int panelsSortOrder = 10;
constexpr float cardWidth = 620;
constexpr float cardPadding = 36;
constexpr float failCardHeight = 470;
constexpr float completeCardHeight = 610;
/// The progress bar's height and the gap below it.
constexpr float progressBand = 54;
constexpr float buttonHeight = 80;

/// Keeps a card out of sight, and out of reach, for as long as its own object is shown in the card's place.
class StandsInFor : public Component {
public:
    explicit StandsInFor(CanvasGroup& covered) : covered(covered) {}

private:
    void OnEnable() override { ShowCovered(false); }
    void OnDisable() override { ShowCovered(true); }

    void ShowCovered(bool shown) {
        if (!covered) return;
        covered->alpha = shown ? 1 : 0;
        covered->takesTouch = shown;
    }

    Ref<CanvasGroup> covered;
};

Animator& AddRealTimeAnimator(Object& object) {
    auto& animator = object.Add<Animator>();
    animator.usesRealTime = true;
    return animator;
}

/// The player's bus on a street, below the banner.
void AddBackdrop(Object& root) {
    theme::AddBackground(root);
    constexpr float roadHeight = 170;
    ui::AddImage(root, "Skyline", Place::BottomBand(roadHeight, 290), playPictures::Skyline(),
                 theme::card.WithAlpha(0.75f));
    Object& road = ui::AddBox(root, "Road", Place::BottomBand(0, roadHeight), theme::well).Owner();
    ui::AddBox(road, "Kerb", Place::TopBand(0, 10), theme::grey.Shaded(0.8f));
    constexpr int dashes = 11;
    for (int dash = 0; dash < dashes; ++dash) {
        ui::AddBox(road, "Dash", Place::Row(dash, dashes, {90, 8}, 70).Moved({0, -44}), theme::grey, {.radius = 4});
    }
    ui::AddImage(root, "Bus", Place::BottomRight({20, 10}, {512, 320}), BusPortrait(MainMenu::busNum % BusCount()));
}

/// A sign on the pavement behind the bus, clear of the card and the banner on every screen shape.
void AddPromotionSign(Object& root, UTM::Screen_Name screen) {
    Object& post = ui::AddBox(root, "Signpost", Place::BottomRight({498, 168}, {10, 180}), theme::grey).Owner();
    post.SetSiblingIndex(root.Child("Bus").SiblingIndex());
    AddPromotionIcon(post, Place::At({0.5f, 1}, {0, 50}, promotionIconSize), screen);
}

Object& PopIn(Object& card) {
    AddRealTimeAnimator(card).AddState("pop", 0.3s).Scale(card, {{0, 0.85f}, {0.18f, 1.03f}, {0.3f, 1}});
    return card;
}

theme::Dialog AddCard(Object& side, std::string name, std::string title, Color color, float height) {
    const theme::Dialog dialog =
        theme::AddDialog(side, std::move(name), std::move(title), {cardWidth, height}, theme::Closable::No, color);
    // A little low, since the title's plate stands out above.
    dialog.panel.Get<UiRect>()->anchoredPosition.y = -14;
    return dialog;
}

/// One of two buttons that share a card's width, `gap` above its bottom edge.
Place Half(int index, float gap) {
    const Vec2 size((cardWidth - 2 * cardPadding - 20) / 2, buttonHeight);
    return index == 0 ? Place::BottomLeft({cardPadding, gap}, size) : Place::BottomRight({cardPadding, gap}, size);
}

/// It hangs below the card, so that it leaves no gap when it is hidden.
Object& AddSkipButton(Object& card, std::string name, PanelManager& panels) {
    Button& skip = theme::AddVideoButton(card, std::move(name), Place::Bottom({0, -86}, {320, 72}), "SKIP LEVEL");
    skip.clicked.Connect(panels, &PanelManager::SkipLevel);
    return skip.Owner();
}

Button& AddHomeButton(Object& card, std::string name, const Place& place, PanelManager& panels) {
    Button& home = theme::AddSecondaryButton(card, std::move(name), place, "HOME", Icon::Home);
    home.clicked.Connect(panels, &PanelManager::HomeBtn);
    return home;
}

void AddSideChoice(Object& card, PausePanelCity& pause) {
    Object& well = theme::AddWell(card, "SideChoice", Place::TopBand(76, 100, cardPadding)).Owner();
    ui::AddImage(well, "Icon", Place::Left({20, 0}, {48, 48}), playPictures::WheelSymbol(), theme::mist);
    ui::AddLabel(well, "Caption", Place::Left({82, 0}, {150, 70}), "STEERING SIDE",
                 theme::caption.Sized(22).Aligned(TextAlign::Left));
    const theme::Choice left = theme::AddTab(well, "SteerOnLeft", Place::Right({164, 0}, {136, 64}), "LEFT");
    const theme::Choice right = theme::AddTab(well, "SteerOnRight", Place::Right({18, 0}, {136, 64}), "RIGHT");
    left.button.clicked.Connect(pause, &PausePanelCity::SideSelect, true);
    right.button.clicked.Connect(pause, &PausePanelCity::SideSelect, false);
    pause.isLeftBtnRed = left.onLook;
    pause.isRightBtnRed = right.onLook;
}

void AddPausePanel(PanelManager& panels) {
    const auto [root, side, card] = AddEndScreen(panels.Owner(), "PausePanel", "PAUSED", theme::blue, 440);
    AddPromotionSign(root, UTM::Screen_Name::PausePanel);
    panels.PausePanel = root;
    auto& pause = root.Add<PausePanelCity>();
    pause.BG = side;
    AddSideChoice(card, pause);
    Button& resume =
        theme::AddPrimaryButton(card, "Resume", Place::BottomBand(142, 96, cardPadding), "RESUME", Icon::Play);
    resume.clicked.Connect(panels, &PanelManager::ResumeBtn);
    // The key that paused the level resumes it, as the back key does.
    root.Add<KeyboardDriver>().Tap(resume.Owner(), {Key::P});
    AddHomeButton(card, "PauseHome", Half(0, 40), panels);
    theme::AddSecondaryButton(card, "Restart", Half(1, 40), "RESTART", Icon::Restart)
        .clicked.Connect(panels, &PanelManager::RestartBtn);
    pause.SkipBtn = AddSkipButton(card, "PauseSkip", panels);
}

/// Declining the extra chance asks for the fail screen's interstitial. When one is really on its way, this empty panel
/// keeps every banner off the screen for 3 s of real time, and brings the large banner back as it closes. It holds
/// nothing to read, since the opaque overlay that announces the ad covers it.
Object& AddAdOnItsWay(Object& root) {
    Object& notice = ui::AddGroup(root, "AdOnItsWay");
    notice.Add<LoadingADPanel>();
    notice.Add<ShowAdOnClose>();
    notice.SetActive(false);
    return notice;
}

/// Takes the fail card's place until the player has taken or declined the extra chance. The fail card is hidden
/// meanwhile, since its skip button, which hangs below it, would show beneath this one.
Object& AddRevivePanel(Object& side, Object& failCard, Object& adOnItsWay) {
    const theme::Dialog dialog = AddCard(side, "RevivePanel", "EXTRA CHANCE", theme::orange, failCardHeight);
    dialog.root.SetActive(false);
    dialog.root.Add<StandsInFor>(failCard.Add<CanvasGroup>());
    // The dimmer reaches beyond its parent, across the whole screen.
    dialog.root.Get<UiRect>()->SetPlace(Place::Anchors({-2, -1}, {3, 2}));
    auto& offer = dialog.root.Add<GameplayVideoPanel>();

    Object& card = dialog.panel;
    Object& heart = ui::AddIcon(card, "Heart", Place::Top({0, 72}, {124, 124}), Icon::Heart, theme::red).Owner();
    AddRealTimeAnimator(heart).AddLoop("beat", 0.9s).Scale(heart, {{0, 1}, {0.15f, 1.14f}, {0.5f, 1}, {0.9f, 1}});
    ui::AddLabel(card, "Text", Place::TopBand(204, 64, 70), "Watch a video to drive on from here with all your lives.",
                 theme::body);
    theme::AddVideoButton(card, "ExtraChance", Place::Bottom({0, 104}, {340, 84}), "REVIVE")
        .clicked.Connect(offer, &GameplayVideoPanel::ExtraChance);

    Button& later = theme::AddButton(card, "NoThanks", Place::Bottom({0, 30}, {240, 60}), "NO THANKS", theme::grey);
    later.clicked.Connect(offer, &GameplayVideoPanel::TurnSelfOffRevive);
    // After the decline, so that the panel hides the large banner which the decline has just asked for. The overlay
    // before a full-screen ad is up by then only if either network has taken the request, and then the ad will come.
    later.clicked.Connect(adOnItsWay, [&adOnItsWay] {
        if (ads::IsAdAnnounced()) adOnItsWay.SetActive(true);
    });
    offer.LaterBtnFail = later.Owner();
    // A moment's wait, so that a thumb still on the pedals cannot decline by accident.
    later.Owner().SetActive(false);
    AddRealTimeAnimator(dialog.root).AddState("offer", 1s).Call(0.8s, [&offer] { offer.SetLaterBtnOn(); });
    return dialog.root;
}

void AddFailPanel(PanelManager& panels) {
    const auto [root, side, card] =
        AddEndScreen(panels.Owner(), "FailPanel", "LEVEL FAILED", theme::red, failCardHeight);
    AddPromotionSign(root, UTM::Screen_Name::FailPanel);
    panels.FailPanel = root;
    auto& fail = root.Add<LevelFailPanel>();
    fail.BG = side;

    Object& burst = ui::AddImage(card, "Burst", Place::Top({0, 58}, {180, 180}), playPictures::Burst()).Owner();
    ui::AddIcon(burst, "Bus", Place::Center({70, 70}), Icon::Bus, theme::night);
    ui::AddLabel(card, "Reason", Place::TopBand(238, 44, cardPadding), "Too many crashes!", theme::heading);
    ui::AddLabel(card, "Advice", Place::TopBand(282, 36, cardPadding), "Slow down early and take the bends wide.",
                 theme::body.Colored(theme::mist));
    panels.LF_HomeBtn = AddHomeButton(card, "FailHome", Half(0, 40), panels);
    panels.LF_RetryButton = theme::AddPrimaryButton(card, "Retry", Half(1, 40), "RETRY", Icon::Restart);
    panels.LF_RetryButton->clicked.Connect(panels, &PanelManager::RetryBtn);
    fail.SkipBtn = AddSkipButton(card, "FailSkip", panels);
    panels.revivePanel = AddRevivePanel(side, card, AddAdOnItsWay(root));
}

void AddTrophy(Object& card) {
    theme::AddRays(card, Place::Top({0, 16}, {180, 180})).Owner().SetSiblingIndex(0);
    ui::AddIcon(card, "Trophy", Place::Top({0, 62}, {92, 92}), Icon::Trophy, theme::gold);
    for (const float x : {-100, 100})
        ui::AddIcon(card, "Star", Place::Top({x, 82}, {52, 52}), Icon::Star, theme::yellow);
}

void AddRewardLines(Object& card, WinPanel& win) {
    Object& well = theme::AddWell(card, "Rewards", Place::TopBand(166, 170, cardPadding)).Owner();
    const auto addLine = [&](const char* name, float top, float height, Icon icon, Color color,
                             const TextStyle& style) -> Text& {
        Object& line = ui::AddGroup(well, name, Place::TopBand(top, height, 24));
        ui::AddIcon(line, "Icon", Place::Left({6, 0}, {28, 28}), icon, color);
        return ui::AddLabel(line, "Text", Place::Fill(56, 0, 0, 0), "", style.Aligned(TextAlign::Left).OnOneLine());
    };
    const TextStyle detail = theme::body.Weighted(FontWeight::Bold);
    win.levelRewardText = addLine("LevelReward", 10, 42, Icon::FinishFlag, theme::mist, detail);
    win.lifeRewardText = addLine("LifeReward", 52, 42, Icon::Heart, theme::red, detail);
    ui::AddBox(well, "Rule", Place::TopBand(101, 2, 24), theme::card);
    win.totalRewardText = addLine("TotalReward", 108, 56, Icon::Coins, theme::gold, theme::amount.Sized(38));
}

void AddCompleteButtons(Object& card, WinPanel& win, PanelManager& panels, GameManager& game) {
    win.DoubleReward = panels.doubleRewardBtn =
        theme::AddVideoButton(card, "DoubleReward", Place::Bottom({0, 130}, {340, 74}), "DOUBLE COINS");
    win.DoubleReward->clicked.Connect(panels, &PanelManager::DoubleRewardBtn);
    win.Home = AddHomeButton(card, "CompleteHome", Half(0, 36), panels);
    Button& next = theme::AddPrimaryButton(card, "Next", Half(1, 36), "NEXT", Icon::Play);
    next.clicked.Connect(panels, &PanelManager::NextBtn);
    game.NextBtn = next.Owner();

    Object& hand = theme::AddHand(next.Owner(), "NextHand", {96, -6}, 84).Owner();
    AddRealTimeAnimator(hand).AddLoop("point", 1s).Move(hand, {{0, Vec3(0)}, {0.5f, {6, -14, 0}}, {1, Vec3(0)}});
    hand.SetActive(false);
    panels.nextHandAnim = hand;
}

void AddCompletePanel(PanelManager& panels, GameManager& game) {
    const auto [root, side, card] =
        AddEndScreen(panels.Owner(), "CompletePanel", "LEVEL COMPLETE", theme::green, completeCardHeight);
    AddPromotionSign(root, UTM::Screen_Name::CompletePanel);
    panels.CompletePanel = root;
    auto& win = root.Add<WinPanel>();
    panels.win = win;
    win.BG = side;
    AddTrophy(card);
    AddRewardLines(card, win);
    win.Percentagebar = theme::AddProgressBar(card, "Progress", Place::TopBand(352, 34, cardPadding)).Owner().Parent();
    ui::AddLabel(*win.Percentagebar, "Count", Place::Fill(), "", theme::overlay.Sized(20));
    AddCompleteButtons(card, win, panels, game);
    // A mode without numbered levels has no progress to show, and the card closes up over the gap. The panel has
    // decided about the bar by then, since it is switched on first.
    card.Add<WhenShown>([&card, &bar = *win.Percentagebar] {
        card.Get<UiRect>()->sizeDelta.y = completeCardHeight - (bar.IsActive() ? 0 : progressBand);
    });
    win.LevelcompleteReward = AddMilestonePanel(root);
}

}  // namespace

EndScreen AddEndScreen(Object& canvas, std::string name, std::string title, Color color, float cardHeight) {
    Object& root = ui::AddGroup(canvas, std::move(name));
    root.SetActive(false);
    AddBackdrop(root);
    Object& side = ui::AddGroup(root, "BG", Place::Anchors({0.01f, 0}, {0.575f, 1}));
    const theme::Dialog dialog = AddCard(side, "Card", std::move(title), color, cardHeight);
    dialog.root.Get<Image>()->SetEnabled(false);
    return {root, side, PopIn(dialog.panel)};
}

PanelManager& AddPanels(Object& parent, GameManager& game) {
    auto& panels = ui::AddCanvas(parent, "PanelManager", panelsSortOrder).Add<PanelManager>();
    AddPausePanel(panels);
    AddFailPanel(panels);
    AddCompletePanel(panels, game);
    return panels;
}

}  // namespace kerbside::playInterface
