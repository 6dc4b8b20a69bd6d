#pragma once

#include "engine/audio/Audio.h"
#include "engine/render/Picture.h"
#include "platform/ads/EmbeddedAdNetwork.h"
#include "platform/ads/EmbeddedSecondNetwork.h"
#include "play/MenuTest.h"
#include "playtest/LevelStart.h"
#include "services/ads/AdsManager_AdmobMediation.h"

namespace kerbside {

/// Counts the pixels of a frame that are not black, away from the middle of the screen, where the overlay's label
/// and emblem stand.
inline int LitPixelsBesideTheMiddle(const Picture& frame) {
    int lit = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (std::abs(x - frame.width / 2) < frame.width / 4) continue;
            const Color32 pixel = frame.At(x, y);
            if (pixel.r != 0 || pixel.g != 0 || pixel.b != 0) ++lit;
        }
    }
    return lit;
}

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
