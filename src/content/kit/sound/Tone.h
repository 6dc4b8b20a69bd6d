#pragma once

#include <vector>

namespace kerbside {

/// One note or noise: the stuff that every effect and tune is mixed from. Times are in seconds.
struct Tone {
    enum class Wave { sine, triangle, square, saw, bell, noise };

    Wave wave = Wave::sine;
    float at = 0;
    float length = 0;
    float hz = 0;
    /// The pitch that it slides to; 0 for none.
    float toHz = 0;
    float gain = 0;
    float attack = 0.004f;
    /// The share of the length for which it stays at full strength before dying away.
    float hold = 0;
    /// Full strength from end to end, for a sound that loops.
    bool steady = false;
    /// Muffles what lies above this many hertz; 0 for nothing.
    float cutoff = 0;
    /// Wavers in strength this many times a second.
    float flutter = 0;

    /// What runs past the end comes in at the start, so that a loop has no seam.
    void MixInto(std::vector<float>& samples) const;
};

}  // namespace kerbside
