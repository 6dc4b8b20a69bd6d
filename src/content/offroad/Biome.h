#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/kit/street/Scenery.h"
#include "engine/render/Sky.h"

namespace kerbside {

enum class Land { forest, snow, desert };

/// How one of the offroad lands looks and sounds.
struct Biome {
    std::string_view title;
    SkyPtr sky;
    /// Names of effects.
    std::string_view ambience, tyreSound;

    /// Patches of open ground, from the hollows to the knolls.
    std::array<Color, 3> ground;
    /// The layers of bare rock, repeated upwards.
    std::array<Color, 3> strata;
    Color summit, shore, track, water, plumage;
    /// The height of the surrounding mountains, in metres.
    float mountains;
    /// The rock rises in steps with flat tops.
    bool hasMesas = false;

    /// Each is drawn as often as it is listed.
    std::vector<Model> trees, watersideTrees, shrubs, tufts;
    /// The share of the places near the track that have a tree.
    float woodedness;
    /// What stands by the track where a trail starts and ends.
    Model lodge, tower;

    static const Biome& Of(Land land);
};

}  // namespace kerbside
