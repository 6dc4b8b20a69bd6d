/*
 * Builds the garage's customization screen: tabs down the left, a dock of item pages along the
 * bottom, and the select and buy buttons above the dock. The Customization component on the panel
 * is the hub, as the helpers store their objects in it and connect their buttons to it. A tab
 * calls PanelSelect with its index, an item tile calls Focus with its CustomizableObject, and the
 * action buttons call SelectBtn or Buy. Tabs, pages and accessoryKinds share one index, so their
 * orders must agree. A pop-up that offers all the flags for a video is added last.
 */
#include "content/scenes/menu/shop/Shop.h"
#include "content/scenes/shell/WhenShown.h"
#include "content/templates/bus/Bus.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumName.h"
#include "engine/ui/Painter.h"
#include "game/garage/BusSelection.h"
#include "game/garage/CustomizableObject.h"
#include "game/garage/Customization.h"
#include "game/garage/Garage.h"
#include "game/garage/GarageCamera.h"

namespace kerbside {
namespace {

constexpr float dockHeight = 172;
constexpr float rowWidth = 1248;
constexpr float tileGap = 8;
// The select button, the coin offer and the video offer all use this place, 14 units above the
// dock, so they overlap if they are on together.
const Place actionPlace = Place::BottomRight({22, dockHeight + 14}, {250, 84});

// What a tab shows, and the name of the page it opens. The rows are matched to accessoryKinds by
// position alone, so a new kind needs its row at the same index.
struct TabLook {
    const char* label;
    Icon icon;
    const char* pageName;
};

/// By `AccessoryType`.
constexpr std::array<TabLook, accessoryKinds.size()> tabLooks{{
    {"PAINT", Icon::Brush, "paintsPanel"},
    {"STEERING", Icon::Wheel, "steeringsPanel"},
    {"TYRES", Icon::Dot, "tyresPanel"},
    {"FLAGS", Icon::Flag, "flagsPanel"},
    {"DECALS", Icon::Star, "personalizePanel"},
    {"HORNS", Icon::Horn, "hornPanel"},
    {"CURTAINS", Icon::Curtain, "curtainPanel"},
}};

void AddTabs(Object& panel, Customization& screen) {
    // Each card is 5 units shorter than the pitch, which makes the gap: 57 high, then 5 free.
    constexpr float pitch = 62;
    // The colour is in the picture, so that the chosen tab can go untinted.
    const TexturePtr face = Painter::Paint(4, 4, [](Painter& painter) { painter.Fill(theme::blue); });
    screen.unselected = Color::Hex(0x8c5260);
    screen.SelectionList = ui::AddGroup(panel, "Tabs", Place::Fill(22, MenuParts::topBarHeight + 4, 0, dockHeight));
    for (int index = 0; index < std::ssize(tabLooks); ++index) {
        const TabLook& look = tabLooks[index];
        const std::string name = fmt::format("{}Tab", EnumName(accessoryKinds[index].type));
        Image& tab = theme::AddCard(*screen.SelectionList, name, Place::TopLeft({0, index * pitch}, {168, pitch - 5}));
        tab.texture = face;
        tab.box.lip = 4;
        ui::AddIcon(tab.Owner(), "Icon", Place::Left({14, 2}, {28, 28}), look.icon);
        ui::AddLabel(tab.Owner(), "Label", Place::Fill(52, 0, 8, 4), look.label,
                     theme::heading.Sized(21).Aligned(TextAlign::Left).OnOneLine());
        // The same index picks the entry of screen.pages that AddPages fills, so tabs and pages
        // must be built in the same order.
        tab.Owner().Add<Button>().clicked.Connect(screen, &Customization::PanelSelect, index);
    }
}

/// An outline that is on from "Pressed" to "Normal".
void AddFocusLook(Object& tile) {
    Object& outline = theme::AddHighlight(tile, "Focus").Owner();
    outline.SetActive(false);
    Animator& animator = tile.Add<Animator>();
    animator.AddState("Normal").Drive([&outline](float) { outline.SetActive(false); });
    animator.AddState("Pressed", 0.2s).Scale(tile, {{0, 1}, {0.1f, 1.07f}, {0.2f, 1}}).Drive([&outline](float) {
        outline.SetActive(true);
    });
    // Each state is reached by a trigger of its own name, so the code that moves the focus needs
    // no other names than these two.
    for (const char* state : {"Normal", "Pressed"}) animator.GoOnTrigger(state, state);
}

void AddItem(Object& row, const AccessoryKind& kind, int index, Customization& screen) {
    const ItemRecord& record = ItemRecords(kind.type).at(index);
    // Tiles share the row until they reach 148 units: 12 items get 1248 / 12 - 8 = 96 each, while
    // 6 would get 200 and are held to 148. A kind with no items never gets here, so the division
    // is not by zero.
    const Vec2 size(std::min(rowWidth / kind.count - tileGap, 148.0f), dockHeight - 20);
    Button& button =
        AddItemTile(row, kind.OwnedKey(index), Place::Row(index, kind.count, size, tileGap), kind.type, index);
    Object& tile = button.Owner();
    // The price and the marker each cover this.
    AddItemStatus(tile, "Owned", "OWNED", theme::navy).SetActive(true);
    AddFocusLook(tile);

    // The component carries what Focus needs to know about the tile, since the click handler
    // passes nothing else. It lives on the same object as the button, so the reference the handler
    // keeps lasts as long as the button does.
    auto& item = tile.Add<CustomizableObject>();
    item.type = kind.type;
    item.index = index;
    item.cost = record.cost;
    item.IsSellable = record.isSellable;
    // An item that is not sellable gets the video mark in place of a price, though its recorded
    // cost is still copied above.
    item.Price = AddItemPrice(tile, record.isSellable ? std::optional(record.cost) : std::nullopt);
    item.Selected = AddItemStatus(tile, "Selected", "FITTED", theme::green);
    button.clicked.Connect([&screen, &item] { screen.Focus(item); });
}

void AddPages(Object& panel, Customization& screen) {
    Object& dock =
        ui::AddPanel(panel, "Items", Place::BottomBand(0, dockHeight), theme::night.WithAlpha(0.88f), 0).Owner();
    for (std::size_t tab = 0; tab < accessoryKinds.size(); ++tab) {
        Object& page = ui::AddGroup(dock, tabLooks[tab].pageName);
        // Every page starts off, so the dock stays empty until one is switched on.
        page.SetActive(false);
        screen.pages[tab] = page;
        Object& row = ui::AddGroup(page, "Row");
        for (int index = 0; index < accessoryKinds[tab].count; ++index)
            AddItem(row, accessoryKinds[tab], index, screen);
    }
}

void AddActions(Object& panel, Customization& screen) {
    Button& select = theme::AddPrimaryButton(panel, "SelectCustomized", actionPlace, "SELECT", Icon::Check);
    select.clicked.Connect(screen, &Customization::SelectBtn);
    screen.selectBtn = select.Owner();

    screen.BuyBtn = ui::AddGroup(panel, "Offer");
    // Both buttons call Buy without an argument, so Buy has to work out from the item in focus
    // whether coins or a video is meant. The "0" is a placeholder, to be replaced through
    // screen.price.
    Object& looks = ui::AddGroup(*screen.BuyBtn, "Looks");
    Button& forCoins = theme::AddPriceButton(looks, "BuyItem", actionPlace, "0");
    forCoins.clicked.Connect(screen, &Customization::Buy);
    screen.price = theme::LabelOf(forCoins);
    theme::AddVideoButton(looks, "ItemVideo", actionPlace, "GET IT FREE").clicked.Connect(screen, &Customization::Buy);
}

/// A hand at the garage's buy button, until the next visit here.
Object& AddBuyHint(const Garage& garage, Object& panel) {
    // The hand is a child of the garage's button, not of this panel, so the garage's bus selection
    // and its buy button must exist by now. The panel's WhenShown handler is what switches it off
    // again.
    Object& hand = theme::AddHand(garage.busSelection->buyBtn->Child("Buy"), "Hint", {112, 4}, 76).Owner();
    AddPulse(hand, 1.2f);
    hand.SetActive(false);
    panel.Add<WhenShown>([&hand] { hand.SetActive(false); });
    return hand;
}

void AddAllFlagsPopUp(MenuParts& parts) {
    const theme::Dialog dialog = parts.AddSelfClosingPopUp("AllFlags", "ALL THE FLAGS", {620, 500}, theme::purple);
    parts.menu.UnlockAllFlagsPopUp = dialog.root;
    // The well fits two rows of four: 4 * (128 + 8) + 8 = 552 wide and 2 * (110 + 8) + 8 = 244
    // high. A ninth flag would need a taller one.
    Object& well = theme::AddWell(dialog.panel, "Flags", Place::Top({0, 70}, {552, 244})).Owner();
    for (int flag = 0; flag < KindOf(AccessoryType::Flag).count; ++flag) {
        ui::AddImage(well, "Flag", Place::Cell(flag, 4, {128, 110}, {8, 8}), ItemPicture(AccessoryType::Flag, flag))
            .keepAspect = true;
    }
    ui::AddLabel(dialog.panel, "Offer", Place::BottomBand(124, 52, 30), "Watch one video and get <b>every flag</b>!",
                 theme::body);
    theme::AddVideoButton(dialog.panel, "AllFlagsVideo", Place::Bottom({0, 34}, {340, 80}), "GET THEM ALL")
        .clicked.Connect(parts.menu, &MainMenu::WatchVideoForFlags);
}

}  // namespace

void AddCustomizationPanel(MenuParts& parts) {
    Object& panel = ui::AddGroup(parts.screens, "CustomizationPanel");
    panel.SetActive(false);
    parts.menu.customizationPanel = panel;
    auto& screen = panel.Add<Customization>();
    screen.CameraScript = parts.camera;
    screen.hornSound = panel.Add<AudioSource>();
    // Reads parts.garage, which the garage panel must have set before.
    screen.BuyBtnAnimator = AddBuyHint(*parts.garage, panel);

    AddScreenTitle(panel, "CUSTOMIZE");
    AddTabs(panel, screen);
    AddPages(panel, screen);
    AddActions(panel, screen);
    AddAllFlagsPopUp(parts);
}

}  // namespace kerbside
