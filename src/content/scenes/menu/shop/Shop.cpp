/*
 * Holds the pieces that the shop, reward and spinner panels share: a live copy of the coin
 * balance, a heap of coins, and item tiles with the tags along their lower edge.
 */
#include "content/scenes/menu/shop/Shop.h"

#include "content/templates/bus/Bus.h"

namespace kerbside {
namespace {

// Price and status tags use the same band, so whichever is added later covers the earlier one.
const Place tagPlace = Place::BottomBand(12, 30, 8);
const TextStyle tagLettering = theme::heading.Sized(19).OnOneLine();

/// Keeps the text beside it the same as another.
class TextCopy : public Component {
public:
    explicit TextCopy(Ref<Text> original) : original(original) {}

private:
    // Copies on each late update, so code that changes the balance need not know about the copies.
    // The owner must have a Text of its own.
    void OnLateUpdate() override { Owner().Get<Text>()->text = original->text; }

    Ref<Text> original;
};

Object& AddTag(Object& tile, std::string name, Color color) {
    return ui::AddBox(tile, std::move(name), tagPlace, color, {.radius = BoxStyle::round}).Owner();
}

}  // namespace

Object& AddBalanceCopy(Object& parent, const Place& place, const MainMenu& menu) {
    Object& amount = theme::AddCoinChip(parent, "BalanceCopy", place).Owner();
    // The reference is taken here, so menu.cash must be set before any copy is made.
    amount.Add<TextCopy>(menu.cash);
    // The chip's text is its child; callers get the whole chip.
    return *amount.Parent();
}

Object& AddCoinHeap(Object& parent, const Place& place) {
    constexpr float radius = 0.19f;
    const Vec2 middles[]{{0.5f, 0.72f}, {0.35f, 0.52f}, {0.65f, 0.52f}, {0.2f, 0.3f}, {0.8f, 0.3f}, {0.5f, 0.28f}};
    Object& heap = ui::AddGroup(parent, "Coins", place);
    // Positions and radius are fractions of the heap, so the coins are round only in a square
    // place. Later coins cover earlier ones, which puts the lower middle one in front.
    for (const Vec2 middle : middles) theme::AddCoin(heap, "Coin", Place::Anchors(middle - radius, middle + radius));
    return heap;
}

Button& AddItemTile(Object& parent, std::string name, const Place& place, AccessoryType type, int index) {
    Object& tile = theme::AddCard(parent, std::move(name), place).Owner();
    // The layout from the bottom up is the tag at 12 to 42, the name at 43 to 65 and the picture
    // from 66, so a taller tag would run into the name.
    ui::AddImage(tile, "Picture", Place::Fill(8, 8, 8, 66), ItemPicture(type, index)).keepAspect = true;
    ui::AddLabel(tile, "Name", Place::BottomBand(43, 22, 5), ItemRecords(type).at(index).name,
                 theme::caption.Sized(17).Colored(theme::white).OnOneLine());
    return tile.Add<Button>();
}

Object& AddItemPrice(Object& tile, std::optional<int> cost) {
    Object& tag = AddTag(tile, "Price", cost ? theme::night : theme::orange);
    // Tests whether there is a cost, not its size: a cost of 0 still shows as a price with a coin.
    if (cost) {
        ui::AddLabel(tag, "Amount", Place::Fill(4, 0, 4, 0), std::to_string(*cost), theme::amount.Sized(21)).emblem =
            theme::CoinPicture();
    } else {
        ui::AddLabel(tag, "Video", Place::Fill(4, 0, 4, 0), IconText(Icon::PlayCircle) + " FREE", tagLettering);
    }
    return tag;
}

Object& AddItemStatus(Object& tile, std::string name, std::string word, Color color) {
    Object& tag = AddTag(tile, std::move(name), color);
    ui::AddLabel(tag, "Status", Place::Fill(6, 0, 6, 0), std::move(word), tagLettering);
    tag.SetActive(false);
    return tag;
}

}  // namespace kerbside
