#pragma once

#include "game/menu/Modes.h"

namespace kerbside {

class Player;

/// From the boot or the menu, starts a level as the menu would, but past its locks, prompts and ads. Returns once the
/// loading screen has gone. The level counts from 1, and is ignored in the two built modes.
void StartLevel(Player& player, Modes mode, int level);

}  // namespace kerbside
