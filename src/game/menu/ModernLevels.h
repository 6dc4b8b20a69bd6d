#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"

namespace kerbside {

/// Pages the level grid, which it sits on. It opens on the page that holds the last level completed.
class ModernLevels : public Component {
public:
    static constexpr int levelsPerPage = 15;

    /// Each page has one child for each of its levels.
    Ref<Object> Levels_1_15, Levels_16_30, Levels_31_45;
    Ref<Object> Left, Right;

    /// Turns the page "left" or "right".
    void NextLevel(std::string_view direction);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::array<Ref<Object>, 3> Pages() const { return {Levels_1_15, Levels_16_30, Levels_31_45}; }
    void ShowPage(int wanted);

    int page = 0;
};

}  // namespace kerbside
