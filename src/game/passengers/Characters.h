#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace kerbside {

/// The people that a bus can be filled with before a level starts. Each template has a `CharacterMove`.
struct Characters {
    /// Where the catalog keeps the game's own.
    static constexpr const char* path = "ScriptableObjects/Characters";

    std::vector<Template> characterList;
};

}  // namespace kerbside
