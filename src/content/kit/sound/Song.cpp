/*
 * Turns a `Song`'s few choices into a list of timed tones. `Compose` goes through the chords once
 * for each entry of `form`, and for each bar has a `Score` add drums, backing and melody before it
 * moves `barStart` on. The same seed gives the same tune, because the melody's random choices come
 * from it alone. The tones are in order of bars, not sorted by time within a bar.
 */
#include "content/kit/sound/Song.h"

#include <array>
#include <cmath>

#include "engine/core/Random.h"

namespace kerbside {
namespace {

using Wave = Tone::Wave;

/// The chords are played through once for each entry, under the melody with that number.
constexpr std::array form{0, 0, 1, 0};
constexpr int octave = 7;
constexpr int eighthsInBar = 8;

/// Writes one bar at a time.
struct Score {
    const Song& song;
    // At 120 beats a minute a bar lasts 2 seconds and an eighth 0.25. The tempo must be above 0,
    // and `eighth` relies on being declared after this.
    float barLength = 4 * 60 / song.tempo;
    float eighth = barLength / eighthsInBar;
    float barStart = 0;
    std::vector<Tone> tones;

    /// `step` counts notes of the scale from the key note.
    float Pitch(int step) const {
        constexpr std::array semitones{0, 2, 4, 5, 7, 9, 11};
        const int octavesUp = step / octave;
        // With a key of 220 Hz, step 4 is 7 semitones up, about 330 Hz, and step 7 is 440. `step`
        // must not be negative, or the index would fall outside the table.
        return song.keyHz * std::exp2(octavesUp + semitones[step % octave] / 12.0f);
    }

    void Add(Tone tone) {
        tone.at += barStart;
        tones.push_back(tone);
    }

    void Drums() {
        for (std::size_t index = 0; index < song.drums.size(); ++index) {
            // The pattern is spread evenly over the bar whatever its length: 16 characters in a
            // 2-second bar are 0.125 seconds apart. An empty one adds nothing.
            const float at = barLength * index / song.drums.size();
            switch (song.drums[index]) {
                case 'k':
                    Add({.wave = Wave::sine, .at = at, .length = 0.16f, .hz = 120, .toHz = 40, .gain = 0.32f});
                    break;
                case 's': Add({.wave = Wave::noise, .at = at, .length = 0.13f, .gain = 0.2f, .cutoff = 4500}); break;
                case 'h': Add({.wave = Wave::noise, .at = at, .length = 0.04f, .gain = 0.05f}); break;
            }
        }
    }

    void Backing(int root) {
        for (const int beat : {0, 3, 4, 6}) {
            // The bass plays two octaves down, and on the last of its beats takes the chord's
            // fifth instead of its root.
            const float hz = Pitch(root + (beat == 6 ? 4 : 0)) / 4;
            Add({.wave = Wave::triangle,
                 .at = beat * eighth,
                 .length = 1.6f * eighth,
                 .hz = hz,
                 .gain = 0.24f,
                 .hold = 0.3f});
        }
        for (const int note : {0, 2, 4}) {
            // Wrapping keeps the chord within one octave: a root of 5 gives steps 5, 0 and 2.
            const float hz = Pitch((root + note) % octave);
            Add({.wave = Wave::saw,
                 .length = barLength,
                 .hz = hz,
                 .gain = 0.05f,
                 .attack = 0.1f,
                 .hold = 0.6f,
                 .cutoff = 900});
        }
    }

    /// Notes on the beat belong to the chord; those between lead on from them by a step.
    void Melody(int root, Random& tune) {
        // Square and saw waves are rich in overtones and sound louder, so they are played more
        // softly.
        const float gain = song.lead == Wave::square || song.lead == Wave::saw ? 0.1f : 0.17f;
        int step = 0;
        for (int beat = 0; beat < eighthsInBar; ++beat) {
            const bool isStrong = beat % 2 == 0;
            // The first beat always sounds, so `step` is set to 7 or more before anything moves on
            // from it. Even four steps down in a row then end at 3, which `Pitch` can take.
            if (beat > 0 && !tune.Chance(isStrong ? 0.8f : 0.45f)) continue;
            step = isStrong ? octave + (root + 2 * tune.Int(0, 3)) % octave : step + (tune.Chance(0.5f) ? 1 : -1);
            const float length = (isStrong ? 2 : 1) * eighth;
            Add({.wave = song.lead,
                 .at = beat * eighth,
                 .length = length,
                 .hz = Pitch(step),
                 .gain = gain,
                 .cutoff = 3200});
        }
    }
};

}  // namespace

float Song::Length() const {
    // Must cover the same bars as `Compose`: at 120 beats a minute, four chords make 4 * 4 bars of
    // 2 seconds, 32 in all.
    return Score{*this}.barLength * form.size() * chords.size();
}

std::vector<Tone> Song::Compose() const {
    Score score{*this};
    for (const int melody : form) {
        // Seeding anew for each pass makes equal entries of `form` repeat their melody note for
        // note. Within a pass the generator runs on from bar to bar.
        Random tune(seed + melody);
        for (const int chord : chords) {
            score.Drums();
            score.Backing(chord - 1);
            score.Melody(chord - 1, tune);
            score.barStart += score.barLength;
        }
    }
    return score.tones;
}

}  // namespace kerbside
