/*
 * Once a frame, turns the sources that have something to play into the complete list of voices to
 * be heard, and moves their positions on. Positions advance without a sound card too, so sounds
 * end at the same time either way.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"

namespace kerbside {
namespace {

float DistanceGain(const AudioSource& source) {
    if (source.range <= 0) return 1;
    const Ref<Camera> listener = Camera::Main();
    if (!listener) return 0;
    // Falls with the square of nearness: with a range of 20, a source 5 away has nearness 0.75 and
    // gain 0.5625, and one at 20 or beyond has none.
    const float nearness =
        1 - Clamp01(glm::distance(listener->Owner().Position(), source.Owner().Position()) / source.range);
    return nearness * nearness;
}

}  // namespace

Audio::Audio() = default;

Audio::~Audio() = default;

void Audio::OpenOutput() {
    output = AudioOutput::Open();
    if (!output) Log::Warning("no sound card was found, so the game is silent");
}

void Audio::Update(float realSeconds, bool isSuspended) {
    std::erase_if(sounding, [](const Ref<AudioSource>& source) { return !source || !source->IsSounding(); });

    std::vector<AudioOutput::Voice> voices;
    for (const Ref<AudioSource>& source : sounding) {
        // A source skipped here isn't advanced either, so it later goes on from where it stood.
        if ((isSuspended || listenerPaused) && !source->ignoresListenerPause) continue;
        if (output) {
            const float gain = source->volume * mixer.Gain(source->group) * DistanceGain(*source);
            const auto hear = [&](const AudioSource::Playback& playback, bool loops) {
                // A negative position is a delay still running. A silent sound gets no voice but
                // keeps its time, and so comes back at the right place.
                if (playback.position < 0 || gain <= 0) return;
                voices.push_back(
                    {playback.id, playback.clip, playback.position, gain * playback.volume, source->pitch, loops});
            };
            if (source->IsPlaying()) hear(*source->playing, source->loop);
            for (const AudioSource::Playback& oneShot : source->oneShots) hear(oneShot, false);
        }
        // Comes after the voices are gathered, so that a new sound is first heard from its
        // beginning.
        source->Advance(realSeconds);
    }
    if (output) output->Play(voices);
}

}  // namespace kerbside
