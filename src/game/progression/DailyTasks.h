#pragma once

#include "engine/core/Component.h"
#include "game/progression/Goal.h"

namespace kerbside {

/// The page of tasks that start afresh each day. It sits on that page of the achievements panel.
class DailyTasks : public Component {
public:
    /// Each name is also the task's preference. Whatever counts towards a claimed task opens it again.
    enum class DailyTask {
        ThirtyMinutesGameplay,
        FifteenMinutesGameplay,
        TenMinutesGameplay,
        PlayDailyChallenge,
        PlayOffroadMode,
        PlayTrafficMode,
        PlayHardMode,
        PlayEasyMode,
        CreateTwoLevels,
        CustomizeOnce,
    };

    static const Goal& GoalOf(DailyTask task);
    /// Shows a task's row, and says whether it can be claimed.
    static bool RewardCheck(DailyTask task, const GoalRow& row) { return GoalOf(task).Show(row); }
    static void Reward(DailyTask task, const GoalRow& row) { GoalOf(task).Pay(row); }
    /// Clears the tasks if the day of the month has changed. Whatever counts towards a task calls this first, or its
    /// count would be cleared along with yesterday's.
    static void ResetIfNewDay();

private:
    /// The days are counted from the first time that the page is opened.
    void OnStart() override;
};

}  // namespace kerbside
