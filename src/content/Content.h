#pragma once

namespace kerbside {

/// Tells the engine the game's scenes, in build order, and everything that code loads by path.
void RegisterContent();

}  // namespace kerbside
