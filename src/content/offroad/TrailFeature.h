#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/kit/street/Path.h"
#include "game/scenery/PlaySoundOnTrigger.h"

namespace kerbside {

struct TrailSite;

/// A level piece of land, or of water, in the shape of a line with a margin around it.
struct Landform {
    Vec3 from, to;
    float radius;
    bool isWater = false;

    /// How far outside it a point lies, as seen from above; negative within.
    float Beyond(Vec3 point) const;
    Landform PlacedAt(const Pose& pose) const { return {pose * from, pose * to, radius, isWater}; }
};

/// Something along an offroad track that a word of a route names.
struct TrailFeature {
    std::string_view name;
    /// The words of its `Path`.
    std::string_view road;
    /// Null for one that the land alone makes.
    void (*build)(TrailSite& site, const Path& road) = nullptr;
    /// The most that is wise here, in metres a second.
    float speed = 11;
    /// How far right of the middle a bus has to pass.
    float lane = 0;
    /// How high the land stands to the left and to the right of the track, in metres.
    std::optional<Vec2> banks{};
    /// As seen from the middle of the road.
    std::optional<Landform> landform{};
    /// Spoken on the way in.
    std::optional<PlaySoundOnTrigger::Sounds> warning{};
    /// The length, around its middle, for which it carries the bus itself.
    float span = 0;
    bool isCutScene = false;

    /// Null for a word that names none.
    static const TrailFeature* Find(std::string_view name);
};

}  // namespace kerbside
