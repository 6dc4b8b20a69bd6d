#pragma once

#include <array>
#include <string_view>

namespace kerbside {

/// The ways to play. The names appear in analytics events, through `EnumName`.
enum class Modes { easy, hard, userCreative, randomMaps, traffic, offroad, dailyChallenge };

/// The modes whose levels are picked from the grid, in which each level opens the next.
inline constexpr std::array numberedModes{Modes::easy, Modes::hard, Modes::traffic, Modes::offroad};

/// All that differs between the modes outside a level, and the rules on their stored progress.
struct ModeInfo {
    Modes mode;
    /// Holds the highest level completed in a numbered mode; in the others, 1 once the mode is open.
    const char* progressKey;
    /// The mode's `MainMenu::Current_Level_…` and `MainMenu::TotalLevels_…`; null unless the mode is numbered.
    int* cursor = nullptr;
    int* total = nullptr;
    /// The one scene that hosts the mode; empty when `LevelManager` chooses by level.
    std::string_view scene{};
    /// The daily task that playing counts towards, if any. Unless it counts every play it is just set to 1.
    const char* playedKey = nullptr;
    bool countsEveryPlay = false;
    /// Analytics events; empty when the mode sends none. A mode with levels appends the level to the last three.
    std::string_view chosenEvent{}, startEvent{}, completeEvent{}, failEvent{};

    bool IsNumbered() const { return cursor != nullptr; }
    /// The user-creative and random-map modes.
    bool IsBuilt() const { return mode == Modes::userCreative || mode == Modes::randomMaps; }
    /// As many as the mode's table in `assets/levels` has; 0 for a built mode.
    int Levels() const;

    /// The level being played, counted from 1 in the daily challenge too; 0 in a built mode.
    int CurrentLevel() const;
    /// Does nothing in a built mode.
    void SetCurrentLevel(int level) const;

    bool IsOpen() const;
    /// Opens a locked mode with no level completed. An open mode keeps its progress.
    void Open() const;
    int Progress() const;
    bool IsLevelOpen(int level) const { return Progress() >= level - 1; }
    bool IsCompleted() const { return IsNumbered() && Progress() == Levels(); }
};

const ModeInfo& InfoOf(Modes mode);
/// The entry of `MainMenu::mode`.
const ModeInfo& CurrentMode();

}  // namespace kerbside
