#pragma once

#include <gmock/gmock.h>

#include "engine/core/Scenes.h"
#include "engine/core/Table.h"
#include "platform/Preferences.h"
#include "playtest/Player.h"
#include "support/TemporaryFolder.h"

namespace kerbside {

enum class Modes;

/// Plays the whole game on a data folder of its own.
class PlayTest : public testing::Test {
public:
    /// As many levels as the mode's table has, in a launch or outside one.
    static int LevelsOf(Modes mode);

protected:
    PlayTest();

    /// Launches the game in a new process, plays it and quits in good order; a second call is a relaunch.
    /// The test fails if the player gets stuck or anything is left in the error log.
    void Launch(const std::function<void(Player&)>& play);

    /// Sets what the remote configuration will deliver: a flat JSON object.
    void SetRemoteConfig(std::string_view json) const;
    /// What an embedded service has written to its file in every launch so far.
    std::vector<Table> Records(const std::string& fileName) const;
    /// The names of the analytics events of every launch so far, in order.
    std::vector<std::string> EventNames() const;
    /// Before the first frame: makes that bus the player's own, and the chosen one.
    static void ChooseBus(int bus);

    TemporaryFolder folder;
    PlayerOptions options;
    /// The permission prompt and the onboarding come up, as they do for a person.
    bool isGreeted = false;
};

}  // namespace kerbside
