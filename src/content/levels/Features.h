#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/kit/street/Path.h"

namespace kerbside {

struct LevelSite;

inline constexpr int mostPeopleAtAStop = 5;

/// A stretch of street with something on it, which a route names in one word: a stop, road works, a bridge.
struct Feature {
    std::string_view name;
    /// In the words of a `Path`.
    std::string_view road;
    /// The driving line, as (distance, offset to the right) points; empty when it keeps to its lane.
    std::vector<Vec2> lane;
    /// The advised speed, in metres a second.
    float speed;
    /// Draws it on the street, which is already there.
    std::function<void(LevelSite& site, const Path& street)> build;

    float LaneAt(float distance) const;
};

/// Null for an unknown name.
const Feature* FindFeature(std::string_view name);

/// Where a bus stands at a stop that is `distance` along the street. Adds a plaza for the camera to look across.
Pose ReserveStop(LevelSite& site, const Path& street, float distance);
/// From the middle of such a stop's bay to the kerb.
inline constexpr float stopKerbDistance = 1.9f;

}  // namespace kerbside
