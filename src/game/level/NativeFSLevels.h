#pragma once

#include <map>
#include <vector>

#include "game/menu/Modes.h"

namespace kerbside {

class JsonReader;

/// The remote document `FSN_Levels`: the levels whose end screens may show a full-screen native ad.
struct NativeFSLevels {
    /// Level numbers, counted from 1.
    struct Screens {
        std::vector<int> complete, paused, failed;
    };

    /// The two built modes have no entry.
    std::map<Modes, Screens> byMode;

    void ReadFrom(const JsonReader& json);
};

}  // namespace kerbside
