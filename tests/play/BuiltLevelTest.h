#pragma once

#include "game/editor/LevelGenerator.h"
#include "play/MenuTest.h"
#include "playtest/LevelStart.h"

namespace kerbside {

/// Plays the two modes whose levels are built on the spot.
class BuiltLevelTest : public MenuTest {
protected:
    static LevelGenerator& Generator() { return *LevelGenerator::instance; }

    /// Every piece so far, the start and the end included.
    static int PieceCount() { return Generator().GeneratedLevel->ChildCount(); }

    static void OwnEveryItem() {
        for (const char* type : {"Ends", "Props", "Weather"}) {
            for (int index = 0; index < 10; ++index) Preferences::SetInt(fmt::format("{}{}", type, index), 1);
        }
    }

    /// As on any visit but the first.
    static void OpenEditor(Player& player) {
        Preferences::SetInt("UserCreativeFirstTime", 1);
        StartLevel(player, Modes::userCreative, 1);
    }

    /// Goes through the shop's three tabs.
    static void Choose(Player& player, int ends = 0, int props = 0, int weather = 0) {
        for (const auto& [type, index] : {std::pair{"Ends", ends}, {"Props", props}, {"Weather", weather}}) {
            player.Tap(fmt::format("{}{}", type, index));
            player.Tap("Select");
        }
    }

    static void Lay(Player& player, const std::vector<int>& buttons) {
        for (const int button : buttons) player.Tap(fmt::format("Road{}", button));
    }

    static void Create(Player& player) {
        player.Tap("Create");
        player.UntilControl("StartEngine");
    }
};

}  // namespace kerbside
