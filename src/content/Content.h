#pragma once

#include <string>
#include <vector>

namespace kerbside {

struct LevelData;

/// Tells the engine the game's scenes, in build order, and everything that code loads by path.
void RegisterContent();

/// Reads every level table for what the rules need of it; the catalog holds the result.
LevelData MakeLevelData();

/// The scenes that can open first: the splash, which boots the game, and the developer panels. The menu and the play
/// scenes need what the boot sets up.
std::vector<std::string> ScenesThatOpenFirst();

}  // namespace kerbside
