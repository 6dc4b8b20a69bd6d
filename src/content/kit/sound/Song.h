#pragma once

#include <string>
#include <vector>

#include "content/kit/sound/Tone.h"

namespace kerbside {

/// A looping tune in a major key, composed from a few choices.
struct Song {
    /// Beats a minute.
    float tempo = 0;
    float keyHz = 0;
    /// One degree of the scale for each bar, counted from 1.
    std::vector<int> chords;
    Tone::Wave lead = Tone::Wave::sine;
    /// One bar: "k" is the kick, "s" the snare, "h" the hi-hat, and anything else a rest.
    std::string drums;
    /// Picks the melody.
    int seed = 0;

    /// In seconds.
    float Length() const;
    std::vector<Tone> Compose() const;
};

}  // namespace kerbside
