/*
 * Stores the sound and music values, sets the listener's earlier state, runs AudioListenerSetting
 * and checks whether the listener is paused afterwards.
 */
#include "engine/audio/Audio.h"
#include "game/shell/AdsManager.h"
#include "platform/Preferences.h"
#include "support/PlatformTest.h"

namespace kerbside {
namespace {

using AudioListenerTest = PlatformTest;

TEST_F(AudioListenerTest, FallsSilentOnlyWithSoundAndMusicBothOffAndIgnoresOtherValues) {
    struct Case {
        int sound, music;
        bool pausedBefore, pausedAfter;
    };
    // With only 0 and 1 the earlier state is the opposite of the expected one, so doing nothing
    // fails. With a 2 both are equal.
    const Case cases[]{
        {0, 0, false, true},  {1, 0, true, false}, {0, 1, true, false}, {1, 1, true, false},
        {2, 0, false, false}, {2, 0, true, true},  {0, 2, true, true},
    };
    for (const Case& test : cases) {
        Audio::SetListenerPaused(test.pausedBefore);
        Preferences::SetInt("sound", test.sound);
        Preferences::SetInt("music", test.music);
        AdsManager::AudioListenerSetting();
        EXPECT_EQ(Audio::IsListenerPaused(), test.pausedAfter) << test.sound << ", " << test.music;
    }
}

}  // namespace
}  // namespace kerbside
