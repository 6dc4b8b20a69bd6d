/*
 * Holds the table of daily tasks and clears their stored state when the day of the month changes.
 * The three tasks for playing time share one counter of seconds; the others count under their own
 * keys, which also turn negative on a claim. Writing zero to the keys therefore clears counts and
 * claims together.
 */
#include "game/progression/DailyTasks.h"

#include "engine/core/Calendar.h"
#include "engine/core/EnumName.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

using enum DailyTasks::DailyTask;
using enum Goal::Measure;

constexpr const char* secondsTodayKey = "TimePlayedToday";
constexpr const char* dayKey = "CurrentDay";

/// In the order of the enumeration.
constexpr Goal goals[]{
    {EnumName(ThirtyMinutesGameplay), "Play Game For Thirty Minutes: ", Minutes, 30, 1000, secondsTodayKey},
    {EnumName(FifteenMinutesGameplay), "Play Game For Fifteen Minutes: ", Minutes, 15, 800, secondsTodayKey},
    {EnumName(TenMinutesGameplay), "Play Game For Ten Minutes: ", Minutes, 10, 650, secondsTodayKey},
    {EnumName(PlayDailyChallenge), "Play a Daily Challenge: ", Count, 1, 350},
    {EnumName(PlayOffroadMode), "Play a Level of Offroad mode: ", Count, 1, 400},
    {EnumName(PlayTrafficMode), "Play a Level of Traffic mode: ", Count, 1, 450},
    {EnumName(PlayHardMode), "Play a level of Hard mode: ", LimitedCount, 1, 300},
    {EnumName(PlayEasyMode), "Play a level of easy mode: ", LimitedCount, 1, 250},
    {EnumName(CreateTwoLevels), "Create Two User Creative Levels: ", LimitedCount, 2, 500},
    {EnumName(CustomizeOnce), "Buy One Customization For Bus: ", Count, 1, 200},
};

}  // namespace

const Goal& DailyTasks::GoalOf(DailyTask task) {
    return goals[static_cast<int>(task)];
}

void DailyTasks::ResetIfNewDay() {
    const int today = DayOfMonth(Time::LocalNow());
    // With no day stored, `today` is the default, so nothing is cleared.
    if (Preferences::GetInt(dayKey, today) == today) return;
    // This counter is no goal's key, so the loop below would miss it.
    Preferences::SetFloat(secondsTodayKey, 0);
    for (const Goal& goal : goals) Preferences::SetInt(goal.key, 0);
    Preferences::SetInt(dayKey, today);
}

void DailyTasks::OnStart() {
    ResetIfNewDay();
    // Stores the day on first use, when the reset has returned early without doing so.
    Preferences::SetInt(dayKey, DayOfMonth(Time::LocalNow()));
}

}  // namespace kerbside
