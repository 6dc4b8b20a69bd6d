#pragma once

#include <optional>
#include <vector>

#include "content/offroad/Biome.h"
#include "content/offroad/TrailFeature.h"
#include "game/level/LevelData.h"

namespace kerbside {

class Table;

/// An offroad level as its designer writes it; `assets/levels/README.md` explains the fields.
struct TrailRecord {
    /// The track runs on for this many metres before the start and after the route's end.
    static constexpr float leadIn = 30, runOut = 64;

    enum class Ending { bay, dropOff, pickUp };

    struct Stretch {
        float from, to;
        const TrailFeature* feature;

        float Middle() const { return (from + to) / 2; }
    };

    int number = 0;
    Land land = Land::forest;
    Path path;
    /// Those parts of the path that are features, in order.
    std::vector<Stretch> stretches;
    Ending finish = Ending::bay;
    /// Spoken soon after the start.
    std::optional<PlaySoundOnTrigger::Sounds> greeting;
    bool showsTitle = false;
    bool night = false;
    bool sunset = false;
    LevelData::Weather weather = LevelData::Weather::none;
    /// What the parking takes away.
    LevelData::Clears clears = LevelData::Clears::nothing;
    /// How far one can see, in metres, when the weather is thick.
    std::optional<float> sight;
    /// The cut-scene has an animation of its own for being skipped.
    bool skipAnimation = false;
    /// In metres; see `LevelData::Trail`.
    float raisedCamera = 0;

    /// Passengers board on the way, at a stop or at the finish.
    bool PicksUp() const;
    bool HasCutScene() const;
    /// Null on plain track.
    const Stretch* StretchAt(float distance) const;
    /// Those of the features, and the clearings at both ends, in the level's space.
    std::vector<Landform> Landforms() const;

    /// Throws an error that names the field when the record is faulty or its level could not be driven.
    static TrailRecord Read(const Table& table);
    /// Every offroad level, in order.
    static const std::vector<TrailRecord>& All();
};

}  // namespace kerbside
