#pragma once

#include <map>
#include <vector>

#include "engine/core/Math.h"

namespace kerbside {

class Path;

/// A record of the ground that is spoken for, as seen from above, so that things can be placed without overlapping.
class SitePlan {
public:
    /// `size` is across and along the pose, which is the rectangle's centre.
    void Claim(const Pose& center, Vec2 size);
    void Claim(const Path& path, float width);
    bool IsFree(const Pose& center, Vec2 size) const;

private:
    struct Site {
        Vec2 center, right, forward, halfSize;

        Site(const Pose& pose, Vec2 size);
        float ReachAlong(Vec2 direction) const;
        bool Overlaps(const Site& other) const;
        std::vector<std::pair<int, int>> Cells() const;
    };

    std::map<std::pair<int, int>, std::vector<Site>> cells;
};

}  // namespace kerbside
