#pragma once

#include "content/scenes/menu/MenuParts.h"
#include "game/garage/AccessoryType.h"

// The menu's panels that sell or give things, and the pieces that they share.

namespace kerbside {

/// Goes after the garage panel, on which it puts a hint.
void AddCustomizationPanel(MenuParts& parts);
/// Goes after every other screen, since it opens over any of them.
void AddStorePanel(MenuParts& parts);
/// The free-coins pop-up, which `opener` shows until the gift has been had.
void AddGiftBox(MenuParts& parts, Button& opener);
void AddSpinnerPanel(MenuParts& parts);
void AddDecalOffer(MenuParts& parts);

/// A copy of the top bar's balance, for a panel that hides the original.
Object& AddBalanceCopy(Object& parent, const Place& place, const MainMenu& menu);
/// A square heap of coins.
Object& AddCoinHeap(Object& parent, const Place& place);
/// A square, wrapped box. Its child "Lid" comes off.
Object& AddPresent(Object& parent, std::string name, const Place& place);
/// An item's tile: its picture over its name, with room for a tag along the bottom.
Button& AddItemTile(Object& parent, std::string name, const Place& place, AccessoryType type, int index);
/// The tile's price in coins, or its mark as a video item.
Object& AddItemPrice(Object& tile, std::optional<int> cost);
/// A word in the same place, switched off.
Object& AddItemStatus(Object& tile, std::string name, std::string word, Color color);

}  // namespace kerbside
