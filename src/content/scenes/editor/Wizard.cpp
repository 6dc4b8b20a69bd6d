/*
 * Builds the canvas of the level editor and connects its buttons to the shop, the level generator
 * and the manager, which act on the clicks. AddWizard creates the canvas and calls the helpers in
 * turn. They add one panel for each step, then the tabs, the tutorial and the ways out. Much of
 * what they make starts switched off and is handed over through fields of the editor, the shop or
 * the generator. The items on sale come from a table, while the road pieces come from the road
 * grid's own button count.
 */
#include "content/kit/Theme.h"
#include "content/scenes/editor/EditorInterface.h"
#include "content/scenes/editor/EditorPictures.h"
#include "engine/animation/Animator.h"
#include "engine/core/EnumName.h"
#include "engine/core/Table.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/editor/CreativeLevelsManager.h"
#include "game/editor/LevelGenerator.h"
#include "game/editor/UserCreativeLevel.h"
#include "game/editor/UserCreativeObject.h"
#include "game/sound/AudioManager.h"

namespace kerbside::editorInterface {
namespace {

using Shop = UserCreativeCustomization;
using ItemType = Shop::AccessoryType;

constexpr float margin = 16;
constexpr float trayHeight = 186;
// Measured inwards from a bottom corner. 186 + 14 = 200, so whatever stands here clears the top of
// the tray by 14.
const Vec2 actionOffset{margin, trayHeight + 14};

struct Step {
    const char* title;
    Icon icon;
    const char* hint;
};

// Indexed by tab, so the order has to agree with the tab constants of UserCreativeLevel.
// AddItemTab also uses an item type's number as its tab, which ties the order to that enum too.
constexpr std::array<Step, UserCreativeLevel::tabCount> steps{{
    {"ENDS", Icon::FinishFlag, "Choose where your route starts and ends"},
    {"PROPS", Icon::Tree, "Choose what stands along the road"},
    {"WEATHER", Icon::Cloud, "Choose the weather for your drive"},
    {"ROADS", Icon::Road, "Lay at least four pieces of road"},
}};

/// Shows how much of the road's allowance has been laid, and takes the hint away once that is enough.
class PieceCounter : public Component {
public:
    Ref<Object> hint;

private:
    void OnUpdate() override {
        const LevelGenerator& generator = *LevelGenerator::instance;
        // The hint is an object apart from this component's owner, so switching it off does not
        // stop these updates and it can come back when the road gets shorter.
        hint->SetActive(generator.LevelLimit <= generator.MinLevelLimit);
        // LevelLimit runs one ahead of the number shown: at 5 the label reads 4 pieces.
        Owner().Get<Text>()->text = fmt::format("PIECES: {} / {}", generator.LevelLimit - 1, generator.MaxLevelLimit);
    }
};

/// Makes it plainer than a button's own greying does that a piece is not on offer.
class FadedWhenLocked : public Component {
    // Both components are looked up on the same object in every frame, so a card needs its Button
    // and its CanvasGroup as well as this.
    void OnUpdate() override { Owner().Get<CanvasGroup>()->alpha = Owner().Get<Button>()->interactable ? 1 : 0.35f; }
};

/// Turns the straight's picture the way in which the road is heading.
class AlongTheRoad : public Component {
    void OnUpdate() override {
        Owner().SetLocalRotation(Euler(0, 0, LevelGenerator::instance->grid.IsHorizontal() ? 0 : 90));
    }
};

/// The tabs only show progress: it is the select button that leads on, since no step may be left out.
void AddTabs(UserCreativeLevel& editor) {
    Object& bar = ui::AddGroup(editor.Owner(), "Tabs", Place::Top({0, margin + 6}, {760, 60}));
    editor.ItemButtons = bar;
    // Each tab is two boxes in the same place. All the chosen looks are added first, so with four
    // steps they are children 0 to 3 of the bar and the plain ones, which alone carry buttons, are
    // children 4 to 7.
    for (const bool isChosen : {true, false}) {
        for (int tab = 0; tab < std::ssize(steps); ++tab) {
            const Color lettering = isChosen ? theme::white : theme::mist;
            Object& look = ui::AddBox(bar, fmt::format("Tab{}{}", tab, isChosen ? "Chosen" : ""),
                                      Place::Row(tab, steps.size(), {180, 60}, 8), isChosen ? theme::blue : theme::navy,
                                      {.radius = 16, .lip = 5, .shadow = 6, .sheen = isChosen ? 0.24f : 0})
                               .Owner();
            ui::AddLabel(look, "Label", Place::Fill(10, 0, 10, 5), IconText(steps[tab].icon) + "  " + steps[tab].title,
                         theme::heading.Sized(23).Colored(lettering).OnOneLine());
            if (isChosen) continue;
            auto& button = look.Add<Button>();
            button.showsState = false;
            // Only the first tab can be clicked to begin with.
            button.interactable = tab == UserCreativeLevel::endsTab;
            button.clicked.Connect(editor, &UserCreativeLevel::PanelSelect, tab);
        }
    }
}

/// A tab's panel, switched off. Returns its tray, which is to hold only the tab's buttons.
Object& AddPanel(Object& parent, int tab) {
    Object& panel = ui::AddGroup(parent, fmt::format("Step{}", tab));
    panel.SetActive(false);
    // It reaches below the screen, which hides its lower corners.
    Object& tray = theme::AddPanel(panel, "Tray", Place::BottomBand(-30, trayHeight + 30, 4)).Owner();
    Object& hint = theme::AddPill(panel, "Hint", Place::Bottom({0, trayHeight + 14}, {470, 44})).Owner();
    ui::AddLabel(hint, "Text", Place::Fill(16, 0, 16, 0), steps.at(tab).hint, theme::body.Sized(22).OnOneLine());
    // The panel itself is the tray's parent. Callers go through Parent() to add the controls that
    // must appear and vanish with the tab but do not belong in the row.
    return tray;
}

// The tray runs on for 30 below the screen, so the middle of its visible part is 15 above its own
// middle. The shift centres the row in what can be seen.
Place InTray(int index, int count, Vec2 size, float gap) {
    return Place::Row(index, count, size, gap).Moved({0, 15});
}

// Gives a card two states, each entered by a trigger of its own name. Pressed turns the highlight
// on and swells the card to 1.08 and back within 0.2 seconds; Normal turns the highlight off.
void AnimateFocus(Object& card) {
    Object& highlight = theme::AddHighlight(card, "Highlight").Owner();
    highlight.SetActive(false);
    // The inner function is kept by the animator after this call has returned. It may hold the
    // highlight by reference because that refers to an object on the card and not to a local
    // variable.
    const auto show = [&highlight](bool on) { return [&highlight, on] { highlight.SetActive(on); }; };
    auto& look = card.Add<Animator>();
    look.AddState("Normal", 0.1s).Call(0s, show(false));
    look.AddState("Pressed", 0.2s).Call(0s, show(true)).Scale(card, {{0, 1}, {0.1f, 1.08f}, {0.2f, 1}});
    for (const char* state : {"Normal", "Pressed"}) look.GoOnTrigger(state, state);
}

// Reads IsSellable and cost from the item, so both have to be set before the call. An item that is
// not sellable is marked as unlocked by a video, and its cost is not looked at.
Object& AddPrice(Object& card, const UserCreativeObject& item) {
    Object& tag = theme::AddPill(card, "Price", Place::Top({0, 84}, {98, 30}), theme::night.WithAlpha(0.85f)).Owner();
    const TextStyle style = theme::amount.Sized(19);
    if (item.IsSellable) {
        theme::AddCoin(tag, "Coin", Place::Left({4, 0}, {24, 24}));
        ui::AddLabel(tag, "Cost", Place::Fill(28, 0, 8, 0), std::to_string(item.cost), style);
    } else {
        ui::AddLabel(tag, "Video", Place::Fill(6, 0, 6, 0), IconText(Icon::PlayCircle) + " AD",
                     style.Colored(theme::orange));
    }
    return tag;
}

void AddItem(Object& tray, Shop& shop, ItemType type, int index, const Table& record) {
    // The card goes by the same key that the shop uses for ownership, which differs by type and
    // index.
    const Place place = InTray(index, Shop::itemsOfEachType, {116, 154}, 8);
    Object& card = theme::AddCard(tray, Shop::OwnedKey(type, index), place).Owner();
    const Place frame = Place::Top({0, 6}, {104, 112});
    ui::AddBox(card, "Backdrop", frame, editorPictures::backdrop, {.radius = 12, .sheen = 0.5f});
    Image& picture = ui::AddImage(card, "Picture", frame, editorPictures::Item(type, index));
    picture.box.radius = 12;
    ui::AddLabel(card, "Name", Place::BottomBand(5, 30, 4), record["name"].Text(),
                 theme::caption.Colored(theme::white).OnOneLine());

    auto& item = card.Add<UserCreativeObject>();
    item.type = type;
    item.index = index;
    // A record without a "video" entry counts as sold for coins. Only then is its cost read, so a
    // video item needs no cost in the table.
    item.IsSellable = !record.BoolOr("video", false);
    if (item.IsSellable) item.cost = record["cost"].Int(0, std::numeric_limits<int>::max());
    // A cost of 0 makes an item owned from the start. The test of IsSellable comes first so that a
    // video item, whose cost was never read, is not taken for a free one.
    item.IsBought = item.IsSellable && item.cost == 0;
    item.Price = AddPrice(card, item);
    AnimateFocus(card);
    item.Selected =
        ui::AddBox(card, "Selected", Place::TopRight({-4, -6}, {34, 34}), theme::green, {.radius = BoxStyle::round})
            .Owner();
    ui::AddIcon(*item.Selected, "Tick", Place::Fill(7), Icon::Check);
    item.Selected->SetActive(false);
    // The item is a component of the very card that carries this button, and the shop's object is
    // an ancestor of both, so the references last as long as the click can happen.
    card.Add<Button>().clicked.Connect([&shop, &item] { shop.Focus(item); });
}

// Builds the panel for one item type and returns its tray. The type's number picks the step and
// the slot for the offer, while its name picks the list in the table and is part of the offer
// button's name.
Object& AddItemTab(Shop& shop, ItemType type, const Table& table, void (Shop::*offerAll)()) {
    const int tab = static_cast<int>(type);
    Object& tray = AddPanel(shop.Owner(), tab);
    const Table list = table[EnumName(type)];
    const std::vector<Table> records = list.Items();
    // The loop below reads exactly itemsOfEachType records, which a shorter list could not supply,
    // and a longer one would leave items without a card.
    if (records.size() != Shop::itemsOfEachType) list.Reject(fmt::format("expected {} items", Shop::itemsOfEachType));
    for (int index = 0; index < Shop::itemsOfEachType; ++index) AddItem(tray, shop, type, index, records[index]);

    Button& offer = theme::AddVideoButton(*tray.Parent(), fmt::format("UnlockAll{}", EnumName(type)),
                                          Place::BottomLeft(actionOffset, {370, 76}),
                                          fmt::format("UNLOCK ALL {}", steps.at(tab).title));
    offer.clicked.Connect(shop, offerAll);
    // Hidden until wanted; the shop finds it again under the tab's number.
    offer.Owner().SetActive(false);
    shop.UserCreativeInApps.at(tab) = offer.Owner();
    return tray;
}

void AddShopButtons(Shop& shop) {
    Object& parent = shop.Owner();
    // Select and Buy share this one place, so at most one of them is meant to be on show. Select
    // is the one that starts visible.
    const Place place = Place::BottomRight(actionOffset, theme::buttonSize);
    Button& select = theme::AddPrimaryButton(parent, "Select", place, "SELECT", Icon::Check);
    select.clicked.Connect(shop, &Shop::Select);
    shop.selectBtn = select.Owner();

    shop.BuyBtn = ui::AddGroup(parent, "Buy", place);
    shop.BuyBtn->SetActive(false);
    // The coin button and the video button fill the same area and both call Buy. The "0" is only a
    // start, since the shop keeps the label as priceText.
    Object& looks = ui::AddGroup(*shop.BuyBtn, "Looks");
    Button& forCoins = theme::AddPriceButton(looks, "BuyWithCoins", Place::Fill(), "0");
    forCoins.clicked.Connect(shop, &Shop::Buy);
    theme::AddVideoButton(looks, "BuyWithVideo", Place::Fill(), "UNLOCK").clicked.Connect(shop, &Shop::Buy);
    shop.priceText = theme::LabelOf(forCoins);
    shop.cashText = theme::AddCoinChip(parent, "EditorCoins", Place::TopRight({margin, margin + 10}, theme::chipSize));
}

// Adds the three tabs that sell items, all fed from one table that is loaded once, and then the
// buttons that they share. These hang on the shop's object and not on a panel, so they stay when
// the tab changes.
void AddShop(UserCreativeLevel& editor, const LevelGenerator& generator) {
    auto& shop = ui::AddGroup(editor.Owner(), "Shop").Add<Shop>();
    shop.propGen = generator.propGenerator;
    const Table table = Table::Load("editor/items.json");
    editor.StartingsPanel = AddItemTab(shop, ItemType::Ends, table, &Shop::UnlockAllEndsVideo);
    editor.PropsPanel = AddItemTab(shop, ItemType::Props, table, &Shop::UnlockAllPropsVideo);
    editor.WeatherPanel = AddItemTab(shop, ItemType::Weather, table, &Shop::UnlockAllWeatherVideo);
    AddShopButtons(shop);
}

void AddRoadsTab(UserCreativeLevel& editor, LevelGenerator& generator) {
    Object& tray = AddPanel(editor.Owner(), UserCreativeLevel::roadsTab);
    editor.RoadsPanel = tray;
    for (int button = 0; button < RoadGrid::buttonCount; ++button) {
        const Place place = InTray(button, RoadGrid::buttonCount, {136, 136}, 12);
        Object& card = theme::AddCard(tray, fmt::format("Road{}", button), place).Owner();
        Image& picture = ui::AddImage(card, "Picture", Place::Fill(8), editorPictures::RoadButton(button));
        picture.box.radius = 10;
        card.Add<Button>().clicked.Connect(generator, &LevelGenerator::GenerateRoadPatch, button);
        // FadedWhenLocked sets the alpha of this group, which dims the picture along with the
        // card.
        card.Add<CanvasGroup>();
        card.Add<FadedWhenLocked>();
        // Only the picture turns, so the card's frame stays upright.
        if (button == RoadGrid::straight) picture.Owner().Add<AlongTheRoad>();
    }

    Object& panel = *tray.Parent();
    Object& counter = theme::AddPill(panel, "Pieces", Place::BottomRight(actionOffset, {240, 44})).Owner();
    Object& count = ui::AddLabel(counter, "Text", Place::Fill(), "", theme::heading.Sized(22)).Owner();
    // The counter writes to the Text of its own object, so it is added to the label and not to the
    // pill. The hint is found by the name that AddPanel gave it; renaming it there breaks this.
    count.Add<PieceCounter>().hint = panel.Child("Hint");

    // (186 - 84) / 2 = 51 centres the buttons in the visible height of the tray, and 16 + 12 = 28
    // keeps them off the sides.
    const Vec2 offset{margin + 12, (trayHeight - 84) / 2}, size{228, 84};
    Button& reset = theme::AddDangerButton(panel, "Reset", Place::BottomLeft(offset, size), "RESET", Icon::Eraser);
    Button& create = theme::AddPrimaryButton(panel, "Create", Place::BottomRight(offset, size), "CREATE", Icon::Play);
    reset.clicked.Connect(editor, &UserCreativeLevel::Reset);
    create.clicked.Connect(generator, &LevelGenerator::Done);
    generator.ResetBtn = reset.Owner();
    generator.CreateBtn = create.Owner();
    // The generator has been given both buttons, which stay out of sight until they are switched
    // on.
    for (const Button* button : {&reset, &create}) button->Owner().SetActive(false);
}

void AddTutorial(UserCreativeLevel& editor) {
    Object& note = ui::AddBox(editor.Owner(), "Tutorial", Place::BottomLeft(actionOffset, {370, 44}), theme::yellow,
                              {.radius = BoxStyle::round})
                       .Owner();
    ui::AddLabel(note, "Text", Place::Fill(16, 0, 16, 0), "Follow the hand to your first route",
                 theme::caption.Sized(20).Colored(theme::night).OnOneLine());
    note.SetActive(false);
    editor.tutorial = note;

    // On a canvas of its own, so that the buttons after the one that it sits on do not cover it.
    Object& pointer = ui::AddGroup(note, "Pointer");
    pointer.Add<Canvas>(1);
    Object& hand = theme::AddHand(pointer, "Hand", {22, 4}, 88).Owner();
    hand.Add<Animator>().AddLoop("point", 1s).Move(hand, {{0, Vec3(0)}, {0.5f, {6, -14, 0}}, {1, Vec3(0)}});
    editor.Hand = pointer;
}

void AddWaysOut(Object& canvas, CreativeLevelsManager& manager) {
    const Vec2 size{72, 72};
    theme::AddRoundButton(canvas, "EditorHome", Place::TopLeft({margin, margin}, size), Icon::Home)
        .clicked.Connect(manager, &CreativeLevelsManager::menuStart);
    Button& ask = theme::AddRoundButton(canvas, "StartOver", Place::TopLeft({104, margin}, size), Icon::Restart);

    const theme::Dialog dialog = theme::AddDialog(canvas, "StartOverDialog", "START OVER?", {600, 300});
    // Numbered above the pointer's canvas, which has 1, so that the tutorial's hand does not lie
    // over the open dialog.
    dialog.root.Add<Canvas>(2);
    dialog.root.SetActive(false);
    ui::AddLabel(dialog.panel, "Question", Place::TopBand(66, 80, 40),
                 "Your choices and your road will be lost.\nYou keep everything you have bought.", theme::body);
    // Makes the click handlers that open and close the dialog. The root is captured by itself
    // because the dialog variable ends with this function, while the object that root refers to
    // lives on in the canvas.
    const auto show = [&root = dialog.root](bool on) {
        return [&root, on] {
            PlayClick();
            root.SetActive(on);
        };
    };
    ask.clicked.Connect(show(true));
    theme::AddSecondaryButton(dialog.panel, "StartOverNo", Place::Bottom({-130, 36}, theme::buttonSize), "NO")
        .clicked.Connect(show(false));
    theme::AddDangerButton(dialog.panel, "StartOverYes", Place::Bottom({130, 36}, theme::buttonSize), "YES")
        .clicked.Connect(manager, &CreativeLevelsManager::Yes);
}

}  // namespace

// The generator's propGenerator has to be in place before this call, since AddShop reads it at
// once. The ways out are added last, after the panels and buttons that the dialog has to cover.
UserCreativeLevel& AddWizard(LevelGenerator& generator, CreativeLevelsManager& manager) {
    auto& editor = ui::AddCanvas({}, "Editor").Add<UserCreativeLevel>();
    AddShop(editor, generator);
    AddRoadsTab(editor, generator);
    AddTabs(editor);
    AddTutorial(editor);
    AddWaysOut(editor.Owner(), manager);
    return editor;
}

}  // namespace kerbside::editorInterface
