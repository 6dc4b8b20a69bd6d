#pragma once

#include "engine/audio/Audio.h"
#include "platform/ads/EmbeddedAdNetwork.h"
#include "platform/ads/EmbeddedSecondNetwork.h"
#include "play/MenuTest.h"
#include "playtest/LevelStart.h"
#include "services/ads/AdsManager_AdmobMediation.h"

namespace kerbside {

/// Plays the game among its ads.
class AdPlayTest : public MenuTest {
protected:
    /// By now every format has been preloaded.
    static constexpr Seconds preloadTime = 30s;

    /// Leaves the full-screen ads to the second network.
    void EmptyTheFirstNetwork() const { folder.Write("settings.json", R"({"ads": {"noFill": true}})"); }

    void LaunchToLevel(Modes mode, int level, const std::function<void(Player&)>& play) {
        Launch([&](Player& player) {
            StartLevel(player, mode, level);
            player.Wait(preloadTime);
            play(player);
        });
    }

    static void ExpectGameIsFree(Player& player, const std::string& control, float timeScale) {
        EXPECT_TRUE(player.CanTap(control));
        EXPECT_EQ(Time::Scale(), timeScale);
        EXPECT_FALSE(Audio::IsListenerPaused());
        EXPECT_FALSE(AdsManager_AdmobMediation::Instance()->LoadingAdBG()->IsActive());
    }
};

}  // namespace kerbside
