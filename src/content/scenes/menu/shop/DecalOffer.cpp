/*
 * Builds the pop-up that offers a choice of decals, paid for in coins or with a video. A
 * DecalsItems component on the grid receives the tile clicks and the buy click, and holds
 * references to the tags, button text and error line it works with. AddDecalOffer makes the grid
 * first, because the buttons below it are connected to the component that AddDecals returns.
 */
#include "content/scenes/menu/shop/Shop.h"
#include "game/garage/DecalsItems.h"
#include "game/sound/AudioManager.h"

namespace kerbside {
namespace {

const Vec2 tileSize{186, 176};
const Vec2 tileGap{14, 12};
constexpr int columns = 4;

DecalsItems& AddDecals(Object& panel) {
    // The integer division counts whole rows, so the number offered should be a multiple of four.
    // Eight decals give 4 * 200 + 14 = 814 by 2 * 188 + 12 = 388.
    const Vec2 gridSize = (tileSize + tileGap) * Vec2(columns, DecalsItems::offered / columns) + tileGap;
    Object& grid = ui::AddGroup(panel, "Decals", Place::Top({0, 48}, gridSize));
    auto& decals = grid.Add<DecalsItems>();
    for (int index = 0; index < DecalsItems::offered; ++index) {
        Button& button = AddItemTile(grid, fmt::format("Decal{}", index),
                                     Place::Cell(index, columns, tileSize, tileGap), AccessoryType::Personalize, index);
        button.showsState = false;
        button.clicked.Connect(PlayClick);
        button.clicked.Connect(decals, &DecalsItems::Personalizeitems, index);
        Object& tile = button.Owner();
        // The video decals are the first ones, by index. The three lists below grow together, so
        // that entry n of each belongs to decal n.
        const bool isForVideo = index < DecalsItems::forVideo;
        decals.Price.push_back(AddItemPrice(tile, isForVideo ? std::nullopt : std::optional(DecalsItems::cost)));
        decals.Bought.push_back(AddItemStatus(tile, "Bought", "OWNED", theme::green));
        decals.Hover.push_back(theme::AddHighlight(tile, "Hover").Owner());
    }
    return decals;
}

}  // namespace

void AddDecalOffer(MenuParts& parts) {
    const theme::Dialog dialog = theme::AddDialog(parts.popUps, "DecalOffer", "DRESS UP YOUR BUS", {860, 574},
                                                  theme::Closable::No, theme::purple);
    Object& panel = dialog.panel;
    // Clear of the small banner.
    panel.Get<UiRect>()->anchoredPosition.y = -42;
    dialog.root.SetActive(false);
    parts.menu.Decal_Onbording = dialog.root;
    AddBalanceCopy(dialog.root, Place::TopRight({92, 25}, theme::chipSize), parts.menu);

    DecalsItems& decals = AddDecals(panel);
    decals.errorMsg =
        ui::AddLabel(panel, "Error", Place::BottomBand(108, 32, 30), "", theme::heading.Sized(24).Colored(theme::gold));
    Button& buy = theme::AddButton(panel, "BuyDecal", Place::Bottom({-170, 26}, {310, 78}), "", theme::orange);
    buy.clicked.Connect(decals, &DecalsItems::Buy);
    decals.BuyButtonText = theme::LabelOf(buy);
    decals.Ad = theme::AddAdBadge(buy.Owner());

    Button& onward =
        theme::AddPrimaryButton(panel, "DecalContinue", Place::Bottom({170, 26}, {310, 78}), "CONTINUE", Icon::Play);
    // The capture binds to the dialog's root object and not to the local Dialog, which is gone by
    // the time of a click.
    onward.clicked.Connect([&root = dialog.root] {
        PlayClick();
        root.SetActive(false);
    });
    decals.ContinueButton = onward.Owner();
    parts.decalContinueButton = onward;
    // The dialog is made without a close button, so the back key is given this one to press.
    parts.menu.backKeyButtons.push_back(onward);
}

}  // namespace kerbside
