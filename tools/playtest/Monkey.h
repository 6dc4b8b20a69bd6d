#pragma once

#include <set>
#include <string>

#include "engine/core/Random.h"

namespace kerbside {

class Player;

/// Plays at random: taps, holds, back keys, suspends and waits. It never confirms quitting.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : player(player), chance(seed) {}

    void Play(int steps);
    const std::set<std::string>& ScenesSeen() const { return scenes; }

private:
    void Step();
    void TouchSomething(float seconds);

    Player& player;
    Random chance;
    std::set<std::string> scenes;
};

}  // namespace kerbside
