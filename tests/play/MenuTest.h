#pragma once

#include <initializer_list>
#include <map>

#include "game/menu/MainMenu.h"
#include "game/shell/AdsManager.h"
#include "play/PlayTest.h"

namespace kerbside {

/// Plays the menu with the onboarding switched off.
class MenuTest : public PlayTest {
protected:
    using Stored = std::map<std::string, int>;

    MenuTest() { SetRemoteValues(); }

    /// `members` are further members of the remote document.
    void SetRemoteValues(std::string_view members = {}) const {
        SetRemoteConfig(fmt::format(R"({{"OnboadingPanels": "{{}}"{}{}}})", members.empty() ? "" : ", ", members));
    }

    /// Launches with these preferences, and plays from the moment that the play panel can be reached.
    void LaunchToMenu(const Stored& stored, const std::function<void(Player&)>& play) {
        Launch([&](Player& player) {
            for (const auto& [key, value] : stored) Preferences::SetInt(key, value);
            Reach(player, "Play");
            play(player);
        });
    }

    /// Waits for a control, closing ads and prompts on the way.
    static void Reach(Player& player, const std::string& control) {
        if (!player.WaitFor([&] { return !player.CloseAd() && player.CanTap(control); })) Fail("no {}", control);
    }

    static void TapThrough(Player& player, std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            Reach(player, control);
            player.Tap(control);
        }
    }
};

}  // namespace kerbside
