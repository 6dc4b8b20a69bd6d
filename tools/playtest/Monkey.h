#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Random.h"

namespace kerbside {

class Player;
struct ControlReach;

/// Plays at random: taps, holds, drags, back keys, suspends and waits, and now and then a spell of proper driving, so
/// that levels end too. It is drawn to the controls that it has touched least, and never confirms quitting.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : player(player), chance(seed) {}

    void Play(int steps);
    const std::set<std::string>& ScenesSeen() const { return scenes; }

private:
    void Step();
    void Tap() { Touch(0); }
    void Hold() { Touch(chance.Float(0.1f, 1)); }
    void TapTwoAtOnce();
    void Drag();
    void Back();
    void Suspend();
    void Wait();
    void Drive();

    void Touch(float seconds);
    /// Empty when there is nothing to touch.
    std::optional<ControlReach> ChooseControl();

    Player& player;
    Random chance;
    std::set<std::string> scenes;
    /// By the control's name.
    std::map<std::string, int> touches;
};

}  // namespace kerbside
