/*
 * Checks that a source keeps its play time when nothing renders its samples, unaffected by the
 * time scale and halted by both kinds of pause.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

using Sounds = EngineTest;

TEST_F(Sounds, KeepRealTimeWithoutASoundCardAndStandStillWhilePaused) {
    AudioSource& source = Object::Create("speaker").Add<AudioSource>();
    source.clip = AudioClip::Rendered("tone", 2s, [](std::vector<float>&) { ADD_FAILURE() << "nobody is listening"; });
    Time::SetScale(0);
    source.Play();
    RunFor(1s);

    source.Pause();
    RunFor(5s);
    source.Play();
    Audio::SetListenerPaused(true);
    RunFor(5s);
    Audio::SetListenerPaused(false);
    // Only 1 second of the 2 has been played, since neither pause counts; 0.9 more makes 1.9, and
    // the next 0.2 goes past the end.
    RunFor(0.9s);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2s);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    RunFor(5s);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace kerbside
