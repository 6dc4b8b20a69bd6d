#pragma once

#include <string_view>
#include <vector>

#include "content/kit/street/Path.h"

namespace kerbside {

struct Feature;

/// A level's route: the centre line of its road, and what lies along it.
struct Course {
    /// What one word of the route stands for.
    struct Stretch {
        enum class Kind { Straight, Bend, Junction, Feature };

        Kind kind;
        float from, to;
        /// Degrees to the right.
        float turn = 0;
        const Feature* feature = nullptr;
    };

    Path path;
    std::vector<Stretch> stretches;

    /// Reads the words of a `Path`, the junctions "left", "right" and "cross", and the names of features.
    static Course Parse(std::string_view words, const Pose& start = {});

    Path PathOf(const Stretch& stretch) const { return path.Slice(stretch.from, stretch.to); }
    int Count(const Feature& feature) const;
    /// The point of the driving line, which keeps to the right lane except where a feature is in the way.
    Vec3 LineAt(float distance) const;
    std::vector<Vec3> Line(float from, float to) const;
};

}  // namespace kerbside
