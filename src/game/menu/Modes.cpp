/*
 * Answers what each mode's rules, level count and progress are, from one constant table. InfoOf
 * picks an entry and ModeInfo's methods combine it with stored preferences, the level tables and
 * the cursors in MainMenu and DailyChallenge. Callers share those entries by reference, so
 * changing the level or opening a mode alters the outside state, not the table.
 */
#include "game/menu/Modes.h"

#include <algorithm>

#include "game/level/LevelData.h"
#include "game/menu/DailyChallenge.h"
#include "game/menu/MainMenu.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

// The entries must stay in the order of the Modes enum, because InfoOf uses the enum value as the
// index. A mode added to the enum needs its entry at the same position.
constexpr std::array<ModeInfo, 7> modeTable{{
    {.mode = Modes::easy,
     .progressKey = "level0",
     .cursor = &MainMenu::Current_Level_Easy,
     .total = &MainMenu::TotalLevels_EasyMode,
     .playedKey = "PlayEasyMode",
     .countsEveryPlay = true,
     .chosenEvent = "easy_mode",
     .startEvent = "level_start_easy_",
     .completeEvent = "level_complete_easy_"},
    {.mode = Modes::hard,
     .progressKey = "level1",
     .cursor = &MainMenu::Current_Level_Hard,
     .total = &MainMenu::TotalLevels_HardMode,
     .playedKey = "PlayHardMode",
     .countsEveryPlay = true,
     .chosenEvent = "hard_mode",
     .startEvent = "level_start_hard_",
     .completeEvent = "level_complete_hard_",
     .failEvent = "level_fail_hard_"},
    {.mode = Modes::userCreative,
     .progressKey = "UserCreativeLevel",
     .scene = "UserCreative",
     .chosenEvent = "user_creative_mode",
     .completeEvent = "complete_usercreative",
     .failEvent = "level_fail_userCreative"},
    {.mode = Modes::randomMaps,
     .progressKey = "RandomLevels",
     .scene = "RandomMaps",
     .chosenEvent = "random_maps_mode",
     .completeEvent = "complete_autogenerate",
     .failEvent = "level_fail_randomMaps"},
    {.mode = Modes::traffic,
     .progressKey = "trafficLevel",
     .cursor = &MainMenu::Current_Level_Traffic,
     .total = &MainMenu::TotalLevels_TrafficMode,
     .playedKey = "PlayTrafficMode",
     .chosenEvent = "traffic_mode",
     .startEvent = "level_start_traffic_",
     .completeEvent = "level_complete_traffic_",
     .failEvent = "level_fail_traffic_"},
    {.mode = Modes::offroad,
     .progressKey = "offroadLevel",
     .cursor = &MainMenu::Current_Level_OffRoad,
     .total = &MainMenu::TotalLevels_OffRoadMode,
     .playedKey = "PlayOffroadMode",
     .chosenEvent = "offroad_mode",
     .startEvent = "level_start_offroad_",
     .completeEvent = "level_complete_offroad_"},
    {.mode = Modes::dailyChallenge,
     .progressKey = "DailyChallengesUnlocked",
     .scene = "DailyChallenges",
     .playedKey = "PlayDailyChallenge",
     .chosenEvent = "daily_challenge_mode_main_menu",
     .startEvent = "level_start_daily_challenge_",
     .completeEvent = "level_complete_daily_challenge_",
     .failEvent = "level_fail_daily_challenge_"},
}};

}  // namespace

int ModeInfo::Levels() const {
    // Built modes leave before the counts are touched, so asking about them never loads the level
    // tables.
    if (IsBuilt()) return 0;
    // The tables do not change while the game runs, and the menus ask for every level of a grid.
    static const auto counts = [] {
        const auto data = LevelData::Get();
        std::array<int, modeTable.size()> byMode{};
        for (const ModeInfo& info : modeTable)
            byMode.at(static_cast<std::size_t>(info.mode)) = data->CountOf(info.mode);
        return byMode;
    }();
    return counts.at(static_cast<std::size_t>(mode));
}

int ModeInfo::CurrentLevel() const {
    if (IsBuilt()) return 0;
    // The daily challenge keeps its position from 0, so a stored 4 is level 5; SetCurrentLevel
    // takes the 1 off again.
    return IsNumbered() ? *cursor : DailyChallenge::daily + 1;
}

void ModeInfo::SetCurrentLevel(int level) const {
    if (IsNumbered()) {
        *cursor = level;
    } else if (!IsBuilt()) {
        DailyChallenge::daily = level - 1;
    }
}

// For a numbered mode the key's presence is what counts, since a stored 0 means open with nothing
// completed. A built mode needs the value 1.
bool ModeInfo::IsOpen() const {
    if (IsBuilt()) return Progress() == 1;
    return mode == Modes::easy || mode == Modes::dailyChallenge || Preferences::Has(progressKey);
}

void ModeInfo::Open() const {
    // The check protects progress: without it, opening a mode with 12 levels completed would write
    // 0 over them. Easy and the daily challenge are always open, so nothing is written for them.
    if (!IsOpen()) Preferences::SetInt(progressKey, IsBuilt() ? 1 : 0);
}

int ModeInfo::Progress() const {
    // Out of range, a stored count would lock even the first level, or show more levels than there are.
    const int stored = Preferences::GetInt(progressKey);
    // With 45 levels, a stored 50 reads as 45, which also lets IsCompleted, an equality test,
    // hold. The stored value is not changed, and the other modes get it as it is.
    return IsNumbered() ? std::clamp(stored, 0, Levels()) : stored;
}

const ModeInfo& InfoOf(Modes mode) {
    return modeTable.at(static_cast<std::size_t>(mode));
}

// Looked up anew on each call; a reference kept from earlier does not follow a change of
// MainMenu::mode.
const ModeInfo& CurrentMode() {
    return InfoOf(MainMenu::mode);
}

}  // namespace kerbside
