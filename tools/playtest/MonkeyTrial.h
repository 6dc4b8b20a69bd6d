#pragma once

#include <set>
#include <string>

#include "playtest/Player.h"

namespace kerbside {

/// One launch in a monkey's hands, after which the game must still be playable. The seed decides everything, so a
/// failure repeats: the network, the ad networks' faults, the phone, the saved game and every touch.
class MonkeyTrial {
public:
    explicit MonkeyTrial(int seed) : seed(seed) {}

    /// Before the launch. Writes the settings into the options' data folder.
    void Prepare(PlayerOptions& options) const;
    /// From the first frame. Gives the scenes that the monkey saw, and throws at a dead end.
    std::set<std::string> Run(Player& player, int steps) const;

private:
    int seed;
};

}  // namespace kerbside
