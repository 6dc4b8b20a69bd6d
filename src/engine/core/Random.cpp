/*
 * Draws repeatable numbers by stepping one 64-bit state, so results depend on the seed and the
 * order of draws.
 */
#include "engine/core/Random.h"

namespace kerbside {

Random& Random::Shared() {
    static Random shared(0);
    return shared;
}

int Random::Int(int min, int max) {
    // An empty range draws nothing and leaves the sequence where it was.
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float min, float max) {
    // The top 24 bits fit a float exactly and give a fraction below 1, so Chance(1) always
    // succeeds.
    return min + (max - min) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

// SplitMix64: tiny, and neighbouring seeds give unrelated sequences.
std::uint64_t Random::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

}  // namespace kerbside
