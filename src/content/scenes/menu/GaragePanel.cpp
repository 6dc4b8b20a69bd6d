/*
 * Builds the garage's controls: a card with the bus's name and ratings, arrows to change the bus,
 * and buttons to select, buy or restyle it. `AddGaragePanel` puts a `BusSelection` on the panel
 * and passes it to the builders, which store the widgets they make in its fields. Clicks go on to
 * methods of `BusSelection`, `Garage` or `MainMenu`. `parts.garage` must be filled in before
 * `AddGaragePanel` runs, since it is dereferenced there.
 */
#include "content/scenes/menu/MenuParts.h"
#include "content/templates/bus/Bus.h"
#include "game/garage/BusSelection.h"
#include "game/garage/Garage.h"

namespace kerbside {
namespace {

// Rows are 30 high and 36 apart, so rows 0 to 2 start at 66, 102 and 138, and the last ends at
// 168, within the card's height of 194. The bar starts at 136, where the label ends (36 + 100).
Image& AddRating(Object& card, int row, std::string name, Icon icon, Color color) {
    Object& line = ui::AddGroup(card, name, Place::TopBand(66 + row * 36.0f, 30, 22));
    ui::AddIcon(line, "Icon", Place::Left({0, 0}, {26, 26}), icon, color);
    ui::AddLabel(line, "Label", Place::Left({36, 0}, {100, 30}), std::move(name),
                 theme::caption.Aligned(TextAlign::Left));
    return theme::AddProgressBar(line, "Bar", Place::Fill(136, 4, 0, 4), color);
}

void AddBusCard(Object& panel, BusSelection& selection) {
    Object& card = theme::AddPanel(panel, "BusCard", Place::BottomLeft({22, 20}, {380, 194})).Owner();
    selection.busName = ui::AddLabel(card, "BusName", Place::TopBand(14, 46, 22), "",
                                     theme::heading.Sized(34).Aligned(TextAlign::Left));
    selection.powerImg = AddRating(card, 0, "POWER", Icon::Bolt, theme::orange);
    selection.controlImg = AddRating(card, 1, "CONTROL", Icon::Wheel, theme::green);
    selection.speedImg = AddRating(card, 2, "SPEED", Icon::Speedometer, theme::blue);
    // These lists run in parallel: entry i of each belongs to record i, so every bus must add one
    // entry to all four.
    for (const BusRecord& bus : BusRecords()) {
        selection.names.push_back(bus.name);
        selection.powerValue.push_back(bus.power);
        selection.controlValue.push_back(bus.control);
        selection.speedValue.push_back(bus.speed);
    }

    // The negative offset lifts the pill out of the card: 42 high and starting 50 above the top
    // edge, it leaves a gap of 8.
    Object& loan = theme::AddPill(card, "OneRide", Place::Top({0, -50}, {300, 42}), theme::purple).Owner();
    ui::AddLabel(loan, "Label", Place::Fill(), "YOURS FOR ONE RIDE", theme::heading.Sized(22));
    selection.TryOnceText = loan;
}

void AddArrows(Object& panel, BusSelection& selection) {
    const Vec2 offset(30, 20), size(96, 100);
    theme::AddRoundButton(panel, "PreviousBus", Place::Left(offset, size), Icon::ChevronLeft, theme::yellow)
        .clicked.Connect(selection, &BusSelection::ChangeBus, false);
    Button& next =
        theme::AddRoundButton(panel, "NextBus", Place::Right(offset, size), Icon::ChevronRight, theme::yellow);
    next.clicked.Connect(selection, &BusSelection::ChangeBus, true);
    selection.Right = next.Owner();

    Object& marker = theme::AddPill(next.Owner(), "NewBus", Place::Top({0, -38}, {124, 34}), theme::red).Owner();
    ui::AddLabel(marker, "Label", Place::Fill(), "NEW BUS", theme::heading.Sized(20));
    AddPulse(marker, 1.1f);
    // Makes the marker child 0 of the object kept in `selection.Right`, ahead of the children that
    // the button was built with.
    marker.SetSiblingIndex(0);
    marker.SetActive(false);
}

// `Select` and `Buy` share one corner and would overlap if both were shown. `buyBtn` holds the
// whole `Offer` group, so switching it takes the video button along, which sits 14 above the price
// (24 + 100 + 14 = 138).
void AddPurchase(Object& panel, BusSelection& selection, Garage& garage) {
    const Place corner = Place::BottomRight({30, 24}, {310, 100});
    Button& select = theme::AddPrimaryButton(panel, "Select", corner, "SELECT", Icon::Check);
    select.clicked.Connect(garage, &Garage::Select);
    selection.selectBtn = select.Owner();

    Object& offer = ui::AddGroup(panel, "Offer");
    selection.buyBtn = offer;
    Button& buy = theme::AddPriceButton(offer, "Buy", corner, "0");
    buy.clicked.Connect(garage, &Garage::Buy);
    selection.price = theme::LabelOf(buy);
    theme::AddVideoButton(offer, "BusVideo", Place::BottomRight({30, 138}, {310, 72}), "GET IT FREE")
        .clicked.Connect(garage, &Garage::WatchVideo);
}

// The tiles continue the bottom row leftwards with gaps of 16: 30 + 310 + 16 = 356, then 356 + 136
// + 16 = 508. `SpecialLook` and `NormalLook` share the second place, so only one of them should
// show at a time.
void AddLookButtons(Object& panel, BusSelection& selection, MainMenu& menu) {
    const Vec2 size(136, 100);
    Button& customize =
        theme::AddTileButton(panel, "Customize", Place::BottomRight({356, 24}, size), "CUSTOMIZE", Icon::Brush);
    customize.clicked.Connect(menu, &MainMenu::CustomizationBtn);
    selection.customizationBtn = customize.Owner();

    const Place beside = Place::BottomRight({508, 24}, size);
    Button& special = theme::AddTileButton(panel, "SpecialLook", beside, "SPECIAL", Icon::Magic, theme::purple);
    special.clicked.Connect(selection, &BusSelection::SpecialBtn);
    selection.specialBtn = special.Owner();
    Button& normal = theme::AddTileButton(panel, "NormalLook", beside, "NORMAL", Icon::Undo, theme::purple);
    normal.clicked.Connect(selection, &BusSelection::Normalbtn);
    selection.normalBtn = normal.Owner();
}

}  // namespace

void AddGaragePanel(MenuParts& parts) {
    // A bare group, without the opaque background that `AddScreen` gives, so the bus behind the
    // canvas stays in view.
    Object& panel = ui::AddGroup(parts.screens, "GaragePanel");
    panel.SetActive(false);
    parts.menu.garagePanel = panel;
    BusSelection& selection = panel.Add<BusSelection>();
    selection.buses = parts.garage->Owner();
    parts.garage->busSelection = selection;

    AddScreenTitle(panel, "GARAGE");
    AddBusCard(panel, selection);
    AddArrows(panel, selection);
    AddPurchase(panel, selection, *parts.garage);
    AddLookButtons(panel, selection, parts.menu);
}

}  // namespace kerbside
