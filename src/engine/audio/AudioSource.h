#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace kerbside {

/// Plays one clip at a time, and any number of one-shots over it. It falls silent when disabled or switched off.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;
    float pitch = 1;
    /// The mixer group; empty for none.
    std::string group;
    /// The distance from the camera at which it can no longer be heard; 0 for a sound that is everywhere.
    float range = 0;
    /// Goes on while the listener is paused, as a full-screen video does.
    bool ignoresListenerPause = false;

    /// Goes on from a pause; otherwise starts `clip` from its beginning. Does nothing without a clip, or while not
    /// live.
    void Play();
    void PlayDelayed(Seconds delay);
    void PlayOneShot(AudioClipPtr oneShot, float oneShotVolume = 1);
    void Pause();
    /// Stops the one-shots too.
    void Stop();
    /// Whether `clip` is playing; one-shots don't count.
    bool IsPlaying() const { return playing && !paused; }

private:
    friend class Audio;

    struct Playback {
        /// Unique over the run, so that the output can tell a restart from a continuation.
        std::uint64_t id;
        AudioClipPtr clip;
        /// Seconds into the clip; negative while delayed.
        float position;
        float volume;
    };

    int Order() const override { return engineOrder; }
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Playback Begin(AudioClipPtr sound, float position, float soundVolume);
    void Advance(float seconds);
    bool IsSounding() const { return playing || !oneShots.empty(); }

    std::optional<Playback> playing;
    std::vector<Playback> oneShots;
    bool paused = false;
};

}  // namespace kerbside
