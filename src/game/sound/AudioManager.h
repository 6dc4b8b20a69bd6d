#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Singleton.h"
#include "game/sound/AudioClips.h"

namespace kerbside {

/// The mixer groups that the game turns up and down.
inline const std::string musicGroup = "MusicVolume";
inline const std::string carSoundsGroup = "CarSoundsVolume";

/// The sound player that every scene shares: music, ambience, effects and voice-overs. It lives for the whole run.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr const char* templatePath = "AudioManager";

    std::shared_ptr<AudioClips> audioClips;
    /// Menu music and the radio.
    Ref<AudioSource> loopSource;
    /// Ambience.
    Ref<AudioSource> loopSource2;
    Ref<AudioSource> sfxSource;
    Ref<AudioSource> voiceOversSource;

    /// Makes the player from its template when there is none.
    static Ref<AudioManager> Instance();

    /// Overlaps whatever is playing.
    void PlayOneShot(AudioClipPtr audioClip);
    /// Cuts off whatever effect is playing.
    void PlaySfx(AudioClipPtr audioClip);
    void PlayDelay(AudioClipPtr audioClip, Seconds delay);
    void StopSfx();

    /// An empty clip plays the current one again.
    void PlayLoop(AudioClipPtr audioClip);
    void PlayLoop2(AudioClipPtr audioClip);
    void StopLoop(bool eraseClip);
    void StopLoop2(bool eraseClip);

    /// Dropped while another voice-over is playing.
    void PlayVoiceOver(AudioClipPtr audioClip);
    void StopVoiceOver();
    void PauseVoiceOver();
    void ResumeVoiceOver();

private:
    void OnCreate() override;
};

// Shorthands for the clips of the table: `PlaySound(&AudioClips::hit)`, `Say(&AudioClips::voicePause)`.
using ClipName = AudioClipPtr AudioClips::*;
AudioClipPtr Clip(ClipName name);
void PlaySound(ClipName name);
void PlayClick();
void Say(ClipName name);

}  // namespace kerbside
