#pragma once

#include "engine/core/Component.h"
#include "platform/ads/TestAd.h"

namespace kerbside {

class Image;
class Text;

/// A test ad that covers the screen and keeps the game suspended until "CloseAd" is tapped or the back key is pressed.
/// A reward video first counts down, and until then offers only "SkipAd", which leaves without the reward.
class TestAdScreen : public Component {
public:
    static constexpr Seconds rewardCountdown = 5s;

    /// Called on the main thread.
    struct Listeners {
        /// Giving one makes the ad a reward video.
        std::function<void()> rewarded;
        /// Shortly before the game resumes.
        std::function<void()> closed;
    };

    /// Only one can be open at a time. Call it at the start of a frame, not from the game's own update.
    static void Open(const TestAd& ad, Listeners listeners);
    static bool IsOpen() { return static_cast<bool>(current); }

private:
    void AddCloseButton();
    void AddCountdown();
    /// The game's updates stand still under the ad, so this runs at the start of each frame instead.
    void Advance();
    void CountDown();
    void Close();

    static inline Ref<TestAdScreen> current;

    Listeners listeners;
    Ref<Object> closeButton;
    Ref<Object> skipButton;
    Ref<Text> countdownLabel;
    Ref<Image> progress;
    Seconds watched = 0s;
    std::optional<Seconds> sinceClose;
};

}  // namespace kerbside
