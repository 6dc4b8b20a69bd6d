/*
 * Connects one achievement's row to its rules: enabling the row refreshes it and decides whether
 * its button responds, and pressing the button claims the reward.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/progression/AchievementPanel.h"
#include "game/sound/AudioManager.h"

namespace kerbside {

/// One row of the achievements' page.
class Achievement : public Component, public GoalRow {
public:
    AchievementPanel::Achievements achievement{};

    void RewardBtn() {
        PlaySound(&AudioClips::AchievementSound);
        AchievementPanel::Reward(achievement, *this);
    }

private:
    void OnEnable() override { rewardBtn->interactable = AchievementPanel::RewardCheck(achievement, *this); }
};

}  // namespace kerbside
