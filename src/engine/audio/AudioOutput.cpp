/*
 * Makes OpenAL play just the voices it is given each frame: sources whose voice has gone are
 * dropped, those still wanted are adjusted, and the rest are started. Samples are rendered on
 * another thread when a clip is first used, and a voice whose buffer isn't ready is tried again
 * each frame. Voices of the same clip share one buffer.
 */
#include "engine/audio/AudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <future>
#include <map>

namespace kerbside {
namespace {

using Pcm = std::vector<std::int16_t>;

/// A sound that starts this little late is played whole rather than caught up, so that a click keeps its attack.
constexpr float forgivenDelay = 0.15f;

Pcm RenderPcm(AudioClipPtr clip) {
    Pcm pcm;
    // Clamped first, since a value beyond 16 bits has no defined conversion: 1.5 becomes 32767.
    for (float sample : clip->Samples())
        pcm.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767));
    return pcm;
}

struct Buffer {
    std::future<Pcm> rendering;
    ALuint name = 0;
};

}  // namespace

struct AudioOutput::Card {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<AudioClipPtr, Buffer> buffers;
    std::map<std::uint64_t, ALuint> sources;

    // Sources go before buffers, because OpenAL won't delete a buffer that a source still uses,
    // and both need the context to be current. The checks cover a card that was only partly
    // opened.
    ~Card() {
        for (auto& [id, source] : sources) alDeleteSources(1, &source);
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    /// 0 while the samples are still being made.
    ALuint BufferFor(const AudioClipPtr& clip) {
        const auto [entry, isNew] = buffers.try_emplace(clip);
        Buffer& buffer = entry->second;
        if (isNew) buffer.rendering = std::async(std::launch::async, RenderPcm, clip);
        // Polls without waiting, so the frame never stalls on a render. `get` leaves the future
        // invalid, which makes the upload happen once.
        if (buffer.rendering.valid() && buffer.rendering.wait_for(0s) == std::future_status::ready) {
            const Pcm pcm = buffer.rendering.get();
            alGenBuffers(1, &buffer.name);
            alBufferData(buffer.name, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(pcm[0])),
                         clip->SampleRate());
        }
        return buffer.name;
    }

    static void Adjust(ALuint source, const Voice& voice) {
        alSourcef(source, AL_GAIN, voice.gain);
        alSourcef(source, AL_PITCH, voice.pitch);
        alSourcei(source, AL_LOOPING, voice.loops);
    }

    void Start(const Voice& voice) {
        const ALuint buffer = BufferFor(voice.clip);
        ALuint source = 0;
        if (buffer) alGenSources(1, &source);
        // With no buffer yet, or no source to be had, nothing is recorded, so `Play` comes back
        // here for this voice next frame.
        if (!source) return;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        // The voice's position has moved on while its samples were rendered. One that is 0.1 s in
        // still starts from 0; one that is 0.5 s in starts at 0.5 to stay in time.
        alSourcef(source, AL_SEC_OFFSET, voice.position < forgivenDelay ? 0 : voice.position);
        Adjust(source, voice);
        alSourcePlay(source);
        sources[voice.id] = source;
    }

    void DropUnused(const std::vector<Voice>& voices) {
        // Runs before the buffers are dropped, so that no source here still holds one of them.
        std::erase_if(sources, [&](const auto& entry) {
            const bool isOver = std::ranges::find(voices, entry.first, &Voice::id) == voices.end();
            if (isOver) alDeleteSources(1, &entry.second);
            return isOver;
        });
        std::erase_if(buffers, [](const auto& entry) {
            // A count of 1 means that only this map still holds the clip. A render under way holds
            // it too, so its entry stays and erasing doesn't wait for the thread.
            const bool isForgotten = entry.first.use_count() == 1;
            if (isForgotten) alDeleteBuffers(1, &entry.second.name);
            return isForgotten;
        });
    }
};

std::unique_ptr<AudioOutput> AudioOutput::Open() {
    auto card = std::make_unique<Card>();
    card->device = alcOpenDevice(nullptr);
    if (card->device) card->context = alcCreateContext(card->device, nullptr);
    // On failure the card's destructor closes whatever was opened.
    if (!card->context || !alcMakeContextCurrent(card->context)) return nullptr;
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(card)));
}

AudioOutput::AudioOutput(std::unique_ptr<Card> card) : card(std::move(card)) {}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Play(const std::vector<Voice>& voices) {
    card->DropUnused(voices);
    for (const Voice& voice : voices) {
        if (const auto playing = card->sources.find(voice.id); playing != card->sources.end()) {
            // The position isn't touched: once started, OpenAL keeps its own time, and seeking
            // every frame would break up the sound.
            Card::Adjust(playing->second, voice);
        } else {
            card->Start(voice);
        }
    }
}

}  // namespace kerbside
