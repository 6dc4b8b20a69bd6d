#pragma once

#include <string>
#include <vector>

namespace kerbside {

/// Tells the engine the game's scenes, in build order, and everything that code loads by path.
void RegisterContent();

/// The scenes that can open first: the splash, which boots the game, and the developer panels. The menu and the play
/// scenes need what the boot sets up.
std::vector<std::string> ScenesThatOpenFirst();

}  // namespace kerbside
