/*
 * Synthesises one tone and adds it to a shared buffer. For each sample the pitch advances a phase,
 * the phase gives a wave value, two smoothing steps in a row muffle it, and the envelope scales
 * what is left. Adding instead of assigning lets tones pile up in one buffer, which must not be
 * empty, since positions wrap round its size.
 */
#include "content/kit/sound/Tone.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace kerbside {
namespace {

constexpr float rate = AudioClip::defaultRate;

/// `phase` is in turns, from 0 to 1.
float Oscillate(Tone::Wave wave, float phase, float progress, Random& noise) {
    const float angle = 2 * pi * phase;
    switch (wave) {
        case Tone::Wave::sine: return std::sin(angle);
        case Tone::Wave::triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Tone::Wave::square: return phase < 0.5f ? 1 : -1;
        case Tone::Wave::saw: return 2 * phase - 1;
        case Tone::Wave::bell: return std::sin(angle + 1.2f * std::pow(1 - progress, 4.0f) * std::sin(3 * angle));
        case Tone::Wave::noise: return noise.Float(-1, 1);
    }
    return 0;
}

float Strength(const Tone& tone, float time) {
    const float waver = tone.flutter > 0 ? 0.65f + 0.35f * std::cos(2 * pi * tone.flutter * time) : 1;
    if (tone.steady) return waver;
    // With a length of 1 and a hold of 0.5, the fade starts at 0.5 s; at 0.75 s `left` is 0.5,
    // which squared gives a quarter of the strength.
    const float left = 1 - InverseLerp(std::max(tone.attack, tone.hold * tone.length), tone.length, time);
    return waver * Clamp01(time / tone.attack) * left * left;
}

}  // namespace

void Tone::MixInto(std::vector<float>& samples) const {
    const auto first = static_cast<std::size_t>(at * rate);
    const auto count = static_cast<std::size_t>(length * rate);
    const float openness = cutoff > 0 ? 1 - std::exp(-2 * pi * cutoff / rate) : 1;
    Random noise(first + count);
    float phase = 0, once = 0, twice = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const float progress = static_cast<float>(index) / count;
        // Summed sample by sample, so that a sliding pitch bends the wave without a jump.
        phase += (toHz > 0 ? Lerp(hz, toHz, progress) : hz) / rate;
        phase -= std::floor(phase);
        once += (Oscillate(wave, phase, progress, noise) - once) * openness;
        twice += (once - twice) * openness;
        samples[(first + index) % samples.size()] += twice * gain * Strength(*this, index / rate);
    }
}

}  // namespace kerbside
