#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

/// Every sound of the game. Each is made once and shared; asking for one costs nothing until it is heard.
namespace kerbside::sounds {

/// An effect by its name in `assets/sounds/effects.json`, such as "engine", "reverseBeep", "wipers", "indicatorTick",
/// "doors", "carHorn", "stopBell", "rain" or "thunder". Throws for an unknown name.
AudioClipPtr Effect(std::string_view name);
/// A line by its name in `assets/sounds/lines.txt`, such as "departureTime" or "reachedDestination".
AudioClipPtr Spoken(std::string_view name);

/// The eight horns, by item index.
std::vector<AudioClipPtr> Horns();
AudioClipPtr MenuMusic();
AudioClipPtr EditorMusic();
std::vector<AudioClipPtr> RadioSongs();

}  // namespace kerbside::sounds
