/*
 * Makes clips that hold a function for their samples instead of the samples. `Samples` runs it on
 * a fresh silent buffer at every call, and a WAV file takes the same path with a function that
 * copies its loaded bytes.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_audio.h>

#include <cmath>

#include "engine/core/Log.h"

namespace kerbside {

AudioClipPtr AudioClip::Rendered(std::string name, Seconds length, Render render, int sampleRate) {
    if (length <= 0s) Fail("the sound \"{}\" needs a length", name);
    const auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->sampleRate = sampleRate;
    clip->render = std::move(render);
    return clip;
}

AudioClipPtr AudioClip::FromWav(const std::filesystem::path& path) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) Fail("cannot read {}: {}", path.string(), SDL_GetError());
    // Owned before the format check, so a throw frees the bytes; the copy in the function then
    // keeps them as long as the clip needs them.
    const std::shared_ptr<Uint8> owned(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1) Fail("{} is not 16-bit mono", path.string());

    const std::size_t count = size / sizeof(Sint16);
    const auto render = [owned, count](std::vector<float>& samples) {
        const auto* stored = reinterpret_cast<const Sint16*>(owned.get());
        for (std::size_t index = 0; index < std::min(count, samples.size()); ++index) {
            samples[index] = stored[index] / 32768.0f;
        }
    };
    return Rendered(path.stem().string(), Seconds(static_cast<float>(count) / format.freq), render, format.freq);
}

std::vector<float> AudioClip::Samples() const {
    // Rounds, because a length in seconds may give a product just below a whole number, and
    // truncating would lose a sample.
    std::vector<float> samples(std::lround(double(length.count()) * sampleRate));
    render(samples);
    return samples;
}

}  // namespace kerbside
