#pragma once

namespace kerbside {

class Player;

// Finding the way as a person would, by touch alone. Both throw at a dead end, saying what was on offer there.

/// From anywhere in the game to the menu's front page.
void FindTheMenu(Player& player);
/// From the front page into the first easy level, and to the end of it.
void FinishALevel(Player& player);

}  // namespace kerbside
