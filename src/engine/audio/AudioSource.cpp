/*
 * Holds what one source is playing: its main sound and its one-shots. Starting either goes through
 * `Begin`, which enters the source in the list that `Audio` advances each frame; `Audio` drops it
 * again when nothing is left.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"

namespace kerbside {

void AudioSource::Play() {
    // If `clip` was changed during the pause, the new one starts from its beginning.
    const bool resumes = paused && playing && playing->clip == clip;
    paused = false;
    if (!resumes) PlayDelayed(0s);
}

void AudioSource::PlayDelayed(Seconds delay) {
    paused = false;
    playing.reset();
    // The delay is a negative position: 2 s starts at -2 and is heard once it reaches 0.
    if (clip && IsLive()) playing = Begin(clip, -delay.count(), 1);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float oneShotVolume) {
    // One-shots pile up while the listener is paused, and would all go off together when it hears again.
    if (Audio::IsListenerPaused() && !ignoresListenerPause) return;
    if (oneShot && IsLive()) oneShots.push_back(Begin(std::move(oneShot), 0, oneShotVolume));
}

void AudioSource::Pause() {
    // Pausing a source that plays nothing leaves no pause behind. One-shots go on.
    paused = playing.has_value();
}

void AudioSource::Stop() {
    playing.reset();
    oneShots.clear();
    paused = false;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

AudioSource::Playback AudioSource::Begin(AudioClipPtr sound, float position, float soundVolume) {
    static std::uint64_t lastId = 0;
    auto& sounding = Audio::Get().sounding;
    // Listed once however many sounds it plays, or it would be advanced several times a frame.
    if (std::ranges::find(sounding, Ref(*this)) == sounding.end()) sounding.emplace_back(*this);
    return {++lastId, std::move(sound), position, soundVolume};
}

void AudioSource::Advance(float seconds) {
    const auto runsOut = [&](Playback& playback) {
        playback.position += seconds * pitch;
        return playback.position >= playback.clip->Length().count();
    };
    std::erase_if(oneShots, runsOut);
    if (!IsPlaying() || !runsOut(*playing)) return;
    if (loop) {
        // Keeps the overshoot, so a clip of 3 s that reaches 3.25 goes on from 0.25. The id stays
        // the same, so the output hears a continuation and not a restart.
        playing->position = std::fmod(playing->position, playing->clip->Length().count());
    } else {
        playing.reset();
    }
}

}  // namespace kerbside
