#pragma once

#include "engine/ui/Button.h"
#include "game/progression/DailyTasks.h"
#include "game/sound/AudioManager.h"

namespace kerbside {

/// One row of the daily tasks' page.
class DailyTask : public Component, public GoalRow {
public:
    DailyTasks::DailyTask dailyTask{};

    void RewardBtn() {
        PlaySound(&AudioClips::AchievementSound);
        DailyTasks::Reward(dailyTask, *this);
    }

private:
    // The wait lets the page reset the day first.
    void OnEnable() override { Schedule(*this, &DailyTask::Check, 0.1s); }
    void OnDisable() override { CancelScheduled(); }

    void Check() { rewardBtn->interactable = DailyTasks::RewardCheck(dailyTask, *this); }
};

}  // namespace kerbside
