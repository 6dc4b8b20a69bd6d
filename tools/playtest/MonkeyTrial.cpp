#include "playtest/MonkeyTrial.h"

#include <fstream>

#include "game/menu/Modes.h"
#include "game/menu/SavedGame.h"
#include "platform/Preferences.h"
#include "playtest/Monkey.h"
#include "playtest/Wayfinding.h"

namespace kerbside {
namespace {

// These periods and the number of faults share no factor, so that a run of seeds meets every combination.
constexpr int offlinePeriod = 4, newPlayerPeriod = 3;
constexpr std::array adFaults{R"({"lostCloseEvent": true})", R"({"noFill": true})", R"({"failedShow": true})",
                              R"({"latency": 8})", "{}"};

constexpr std::array tiers{PlayerOptions::Tier::low, PlayerOptions::Tier::mid, PlayerOptions::Tier::high};

/// A player with every mode open, some way into each, and with coins to spend.
void StoreCareer(Random& chance) {
    constexpr int mostCoins = 100'000;
    savedGame::UnlockEverything();
    for (const Modes mode : numberedModes) {
        Preferences::SetInt(InfoOf(mode).progressKey, chance.Int(0, InfoOf(mode).Levels() + 1));
    }
    Preferences::SetInt("cash", chance.Int(0, mostCoins));
}

}  // namespace

void MonkeyTrial::Prepare(PlayerOptions& options) const {
    Random chance(seed);
    options.game.seed = seed;
    options.game.platform.offline = seed % offlinePeriod == 0;
    options.tier = chance.Pick(tiers);
    std::ofstream(options.game.platform.dataFolder / "settings.json") << fmt::format(
        R"({{"ads": {}, "secondNetwork": {}}})", adFaults[seed % adFaults.size()], chance.Pick(adFaults));
}

std::set<std::string> MonkeyTrial::Run(Player& player, int steps) const {
    Random chance(seed);
    if (seed % newPlayerPeriod != 0) StoreCareer(chance);
    Monkey monkey(player, seed);
    monkey.Play(steps);
    FindTheMenu(player);
    FinishALevel(player);
    return monkey.ScenesSeen();
}

}  // namespace kerbside
