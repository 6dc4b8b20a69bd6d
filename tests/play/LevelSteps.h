#pragma once

#include <string>

namespace kerbside {

class Player;

/// Puts a wall with that tag just ahead of the bus, drives into it, and takes it away again.
void DriveIntoWall(Player& player, std::string tag = {});
/// Goes back to the start, hits a wall, and waits until the hit has been charged and another would count.
void Crash(Player& player);
/// Crashes until the fail panel shows, and says how many crashes that took.
int CrashUntilFailed(Player& player);
/// Taps a control that leaves for a level, this one included, and waits until that can be driven.
void TapForLevel(Player& player, const std::string& control);
/// Closes whatever ads and prompts come up until the control can be reached.
void CloseAdsUntil(Player& player, const std::string& control);

}  // namespace kerbside
