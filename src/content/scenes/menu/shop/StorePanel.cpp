/*
 * Builds the shop screen of the main menu, a row of three offer cards, and adds shortcuts to its
 * coin video on other panels. AddStorePanel first creates the Store and the panel, then fills the
 * row through helpers that start from the same blank card and add their own art and button. The
 * video buttons are connected straight to methods of that one Store. What depends on the player's
 * progress is settled by WhenShown callbacks, which run when a card or the panel is enabled.
 */
#include "content/scenes/menu/shop/Shop.h"

#include <algorithm>
#include "content/scenes/shell/Dioramas.h"
#include "content/scenes/shell/WhenShown.h"
#include "game/menu/ModeSelection.h"
#include "game/progression/Store.h"

namespace kerbside {
namespace {

const Vec2 cardSize{376, 520};
const Place buttonPlace = Place::BottomBand(32, 84, 28);

struct Offer {
    Object& card;
    Object& art;
    Text& text;
};

// The card takes the next free slot: the row's child count is read before the panel is added, so
// the first call gets index 0 and the third index 2. The row is laid out for three cards, so a
// fourth needs that number changed as well.
Offer AddOffer(Object& row, std::string title, std::string text, Color color) {
    Object& card = theme::AddPanel(row, "Offer", Place::Row(row.ChildCount(), 3, cardSize, 32)).Owner();
    Object& art = ui::AddBox(card, "Art", Place::TopBand(16, 256, 16), color, {.radius = 18, .sheen = 0.35f}).Owner();
    theme::AddRays(art, Place::Center({256, 256}), theme::white);
    ui::AddLabel(card, "Name", Place::TopBand(282, 48, 20), std::move(title), theme::heading.Sized(36));
    return {card, art,
            ui::AddLabel(card, "Text", Place::TopBand(328, 64, 24), std::move(text),
                         theme::body.Sized(22).Colored(theme::mist))};
}

void AddGiftOffer(MenuParts& parts, Object& row) {
    const Offer offer = AddOffer(row, "GIFT BOX", "A present each time that you come back to play.", theme::blue);
    AddPresent(offer.art, "Present", Place::Center({0, 4}, {180, 180}));
    AddGiftBox(parts, theme::AddPrimaryButton(offer.card, "Gift", buttonPlace, "OPEN", Icon::Gift));
}

void AddCoinsOffer(Object& row, Store& store) {
    const std::string title = fmt::format("{} COINS", MainMenu::coinsForVideo);
    const Offer offer = AddOffer(row, title, "Watch a short video, as often as you like.", theme::green);
    AddCoinHeap(offer.art, Place::Center({230, 230}));
    theme::AddVideoButton(offer.card, "StoreCoinsVideo", buttonPlace, "WATCH")
        .clicked.Connect(store, &Store::WatchVideoForCoins);
}

// Goes by ModeSelection::cardModes, not by the four modes pictured on the card, so a mode added to
// one list does not appear in the other.
bool IsEveryModeOpen() {
    return std::ranges::all_of(ModeSelection::cardModes, [](Modes mode) { return InfoOf(mode).IsOpen(); });
}

void AddModesOffer(Object& row, Store& store) {
    const Offer offer = AddOffer(row, "EVERY MODE", "", theme::purple);
    // The label starts empty, and the store is given hold of it here.
    store.unlock_all_modes_Rewarded_text = offer.text;
    Object& pictures = ui::AddGroup(offer.art, "Modes", Place::Center({344, 248}));
    for (const Modes mode : {Modes::hard, Modes::traffic, Modes::userCreative, Modes::randomMaps}) {
        // The child count numbers the cells 0 to 3, and two by two cells of 172 by 124 fill the
        // 344 by 248 group exactly.
        AddDiorama(pictures, Place::Cell(pictures.ChildCount(), 2, {172, 124}, {0, 0}), mode);
    }

    Button& watch = theme::AddVideoButton(offer.card, "AllModesVideo", buttonPlace, "WATCH");
    watch.clicked.Connect(store, &Store::unlock_all_modes_Rewarded);
    Object& done = ui::AddLabel(offer.card, "Done", buttonPlace, IconText(Icon::CheckCircle) + " ALL OPEN",
                                theme::heading.Sized(34).Colored(theme::green))
                       .Owner();
    // The label and the button share one place, so just one of them may be on. The button takes
    // the opposite of the label's state, which is why the label is set first.
    offer.card.Add<WhenShown>([&watch, &done] {
        done.SetActive(IsEveryModeOpen());
        watch.Owner().SetActive(!done.IsActive());
    });
}

void AddNotEnoughCoins(MenuParts& parts, Store& store) {
    const theme::Dialog dialog =
        parts.AddSelfClosingPopUp("NotEnoughCoins", "NOT ENOUGH COINS", {600, 460}, theme::red);
    parts.menu.notEnoughCoinsPanel = dialog.root;
    theme::AddRays(dialog.panel, Place::Top({0, 36}, {260, 260}));
    AddCoinHeap(dialog.panel, Place::Top({0, 66}, {200, 200}));
    ui::AddLabel(
        dialog.panel, "Advice", Place::BottomBand(124, 66, 50),
        fmt::format("Finish levels to earn more, or watch a video for <b>{} coins</b>.", MainMenu::coinsForVideo),
        theme::body);
    theme::AddVideoButton(dialog.panel, "MissingCoinsVideo", Place::Bottom({0, 34}, {320, 80}), "GET COINS")
        .clicked.Connect(store, &Store::WatchVideoForCoins);
}

/// Under the balance.
void AddCoinsShortcut(Object& panel, std::string name, Store& store) {
    Button& button = theme::AddVideoButton(panel, std::move(name), Place::TopRight({22, 98}, {214, 58}),
                                           fmt::format("+{} COINS", MainMenu::coinsForVideo));
    button.clicked.Connect(store, &Store::WatchVideoForCoins);
}

}  // namespace

void AddStorePanel(MenuParts& parts) {
    MainMenu& menu = parts.menu;
    auto& store = Object::Create("Store").Add<Store>();
    Object& panel = parts.AddScreen("StorePanel", "STORE");
    store.storePanel = menu.storePanel = panel;

    // A new player has no top bar yet.
    Object& balance = AddBalanceCopy(panel, Place::TopRight({22, 25}, theme::chipSize), menu);
    panel.Add<WhenShown>([&balance, &menu] { balance.SetActive(!menu.TopBar->IsActive()); });

    Object& row = ui::AddGroup(AddScreenBody(panel), "Offers");
    AddGiftOffer(parts, row);
    AddCoinsOffer(row, store);
    AddModesOffer(row, store);
    AddNotEnoughCoins(parts, store);
    // Both panels are dereferenced here, so they must be built and stored in the menu before
    // AddStorePanel is called.
    AddCoinsShortcut(*menu.playPanel, "MenuCoinsVideo", store);
    AddCoinsShortcut(*menu.garagePanel, "GarageCoinsVideo", store);
}

}  // namespace kerbside
