/*
 * Provides the game's audio clips: effects and songs synthesized from JSON tables, and spoken
 * lines loaded from WAV files. The tables are read once, on the first request, and `Mix` renders
 * their tones into samples; speech is loaded line by line as it is asked for. The clips are kept
 * in statics, so repeated requests return the same ones.
 */
#include "content/kit/Sounds.h"

#include <cmath>
#include <map>

#include "content/kit/sound/Song.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Table.h"

namespace kerbside::sounds {
namespace {

using Clips = std::map<std::string, AudioClipPtr, std::less<>>;

// The effects table must hold `horn0` to `horn7`, or `Horns` fails.
constexpr int hornCount = 8;
// In seconds. It bounds an effect and a single tone, but not a song, whose length comes from
// `Song`.
constexpr float longestSound = 60;

void Mix(const std::vector<Tone>& tones, std::vector<float>& samples) {
    // The tones must all be added before the curve below bends the sum: a total of 0.2 stays at
    // about 0.197, while 1.5 becomes about 0.905.
    for (const Tone& tone : tones) tone.MixInto(samples);
    // Rounds off the peaks where tones pile up, instead of clipping them.
    for (float& sample : samples) sample = std::tanh(sample);
}

Tone ReadTone(const Table& row) {
    return {.wave = row["wave"].Enum<Tone::Wave>(),
            .at = row.FloatOr("at", 0),
            .length = row["length"].Float(0.001f, longestSound),
            .hz = row.FloatOr("hz", 0),
            .toHz = row.FloatOr("toHz", 0),
            .gain = row["gain"].Float(0, 2),
            .attack = row.FloatOr("attack", Tone().attack),
            .hold = row.FloatOr("hold", 0),
            .steady = row.BoolOr("steady", false),
            .cutoff = row.FloatOr("cutoff", 0),
            .flutter = row.FloatOr("flutter", 0)};
}

AudioClipPtr ReadEffect(const std::string& name, const Table& effect) {
    std::vector<Tone> tones;
    for (const Table& row : effect["tones"].Items()) {
        Tone tone = ReadTone(row);
        // One row can stand for a series: `times` 3 and `every` 0.5, starting at 0, give tones at
        // 0, 0.5 and 1. A count of 0 or less gives none.
        for (int left = row.IntOr("times", 1); left > 0; --left) {
            tones.push_back(tone);
            tone.at += row.FloatOr("every", 0);
        }
    }
    // The renderer holds its own copy of the tones, so it does not depend on this function's
    // locals.
    return AudioClip::Rendered(name, Seconds(effect["length"].Float(0.001f, longestSound)),
                               [tones](std::vector<float>& samples) { Mix(tones, samples); });
}

Clips ReadEffects() {
    const Table table = Table::Load("sounds/effects.json");
    Clips effects;
    for (const std::string& name : table.Fields()) effects[name] = ReadEffect(name, table[name]);
    return effects;
}

AudioClipPtr ReadSong(const std::string& name, const Table& row) {
    Song song{.tempo = row["tempo"].Float(40, 200),
              .keyHz = row["keyHz"].Float(100, 600),
              .lead = row["lead"].Enum<Tone::Wave>(),
              .drums = row["drums"].Text(),
              .seed = row["seed"].Int()};
    // The chords must be in place before the renderer below takes its copy of the song.
    for (const Table& chord : row["chords"].Items()) song.chords.push_back(chord.Int(1, 7));
    return AudioClip::Rendered(name, Seconds(song.Length()),
                               [song](std::vector<float>& samples) { Mix(song.Compose(), samples); });
}

struct Music {
    AudioClipPtr menu;
    AudioClipPtr editor;
    std::vector<AudioClipPtr> radio;
};

const Music& TheMusic() {
    static const Music music = [] {
        const Table table = Table::Load("sounds/music.json");
        Music read{ReadSong("menu", table["menu"]), ReadSong("editor", table["editor"])};
        for (const Table& row : table["radio"].Items()) {
            // Songs are numbered by their place in the table, from `song0`.
            read.radio.push_back(ReadSong(fmt::format("song{}", read.radio.size()), row));
        }
        return read;
    }();
    return music;
}

}  // namespace

AudioClipPtr Effect(std::string_view name) {
    static const Clips effects = ReadEffects();
    // The map's `std::less<>` allows a search by view, without building a string.
    const auto found = effects.find(name);
    if (found == effects.end()) Fail("sounds/effects.json has no effect \"{}\"", name);
    return found->second;
}

AudioClipPtr Spoken(std::string_view name) {
    static Clips lines;
    AudioClipPtr& line = lines[std::string(name)];
    // A name asked for the first time has just gained an empty entry. If loading throws, the entry
    // stays empty and the next request tries again.
    if (!line) line = AudioClip::FromWav(GeneratedPath(fmt::format("spoken/{}.wav", name)));
    return line;
}

std::vector<AudioClipPtr> Horns() {
    std::vector<AudioClipPtr> horns;
    for (int index = 0; index < hornCount; ++index) horns.push_back(Effect(fmt::format("horn{}", index)));
    return horns;
}

AudioClipPtr MenuMusic() {
    return TheMusic().menu;
}

AudioClipPtr EditorMusic() {
    return TheMusic().editor;
}

std::vector<AudioClipPtr> RadioSongs() {
    return TheMusic().radio;
}

}  // namespace kerbside::sounds
