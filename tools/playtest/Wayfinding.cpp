/*
 * Leads the player through the game's screens by matching the ends of control names against lists
 * in order of preference. FindWay looks, taps one control and looks again until the goal is within
 * reach; the two public functions differ in their goal and signs. FinishALevel then hands the
 * wheel to the autopilot and accepts nothing but a completed drive.
 */
#include "playtest/Wayfinding.h"

#include <algorithm>

#include "engine/core/EnumName.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "playtest/Autopilot.h"
#include "playtest/Player.h"

namespace kerbside {
namespace {

/// How the names of controls end, the most wanted first.
using Signs = std::vector<std::string_view>;

const Signs dismissals{"CloseAd",  "DismissPrompt", "PlayOffline", "Ok",    "No",
                       "NoThanks", "NotNow",        "Later",       "Close", "Continue"};
const Signs towardsMenu{"Home", "SkipCutscene", "SkipTutorial", "Pause", "Back"};
const Signs towardsLevel{"SkipTutorial", "SkipCutscene", "Level1",  "PreviousPage",
                         "easyMode",     "Select",       "NextBus", "Play"};

constexpr Seconds timeBetweenLooks = 0.5s;
// At half a second each, these come to 200 seconds of waiting, besides the frames that the taps
// run.
constexpr int mostLooks = 400;
/// After so many looks without a sign, which is longer than any ad, whatever is on offer is worth a try.
constexpr int looksBeforeGuessing = 30;

std::vector<std::string> ControlsOnOffer() {
    std::vector<std::string> names;
    for (const ControlReach& control : Interface::Controls()) {
        if (control.status == ControlReach::Status::Reachable) names.push_back(control.name);
    }
    return names;
}

std::optional<std::string> Signposted(const std::vector<std::string>& controls, const Signs& signs) {
    // The order of the signs decides, not that of the controls: with "Play" and "Level1" both on
    // offer, towardsLevel picks "Level1". A longer name with the same ending matches too, but
    // "Level11" does not match "Level1".
    for (const std::string_view sign : signs) {
        const auto found = std::ranges::find_if(controls, [&](const auto& name) { return name.ends_with(sign); });
        if (found != controls.end()) return *found;
    }
    return std::nullopt;
}

void FindWay(Player& player, std::string_view goal, const Signs& signs) {
    // A fixed seed makes the guesses repeat from run to run.
    Random chance(1);
    int looksWithoutSign = 0;
    for (int look = 0; look < mostLooks; ++look) {
        player.Wait(timeBetweenLooks);
        const std::vector<std::string> controls = ControlsOnOffer();
        auto next = Signposted(controls, dismissals);
        // The goal counts only once nothing is left to dismiss, so a prompt beside it is cleared
        // first.
        if (!next && player.CanTap(goal)) return;
        if (!next) next = Signposted(controls, signs);
        looksWithoutSign = next ? 0 : looksWithoutSign + 1;
        // Guessing starts at the 31st look in a row without a sign. A guess does not reset the
        // count, so it goes on at every look until a sign turns up.
        if (looksWithoutSign > looksBeforeGuessing && !controls.empty()) next = chance.Pick(controls);
        if (next) player.Tap(*next);
    }
    Fail("no way leads to \"{}\" from the scene {}, whose controls are [{}]", goal, Scenes::ActiveName(),
         fmt::join(ControlsOnOffer(), ", "));
}

}  // namespace

void FindTheMenu(Player& player) {
    FindWay(player, "Play", towardsMenu);
}

void FinishALevel(Player& player) {
    FindWay(player, "Pause", towardsLevel);
    const DriveReport::Result result = Autopilot(player).Drive().result;
    if (result == DriveReport::Result::complete) return;
    Fail("the drive in the scene {} ended as \"{}\", with the controls [{}]", Scenes::ActiveName(), EnumName(result),
         fmt::join(ControlsOnOffer(), ", "));
}

}  // namespace kerbside
