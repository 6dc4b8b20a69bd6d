#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/progression/Goal.h"

namespace kerbside {

/// The menu's panel with a page of daily tasks and a page of lifetime achievements.
class AchievementPanel : public Component {
public:
    /// Each name is also the preference that marks the achievement as claimed.
    enum class Achievements {
        OneHourGameplay,
        EasyModeComplete,
        HardModeComplete,
        OffroadModeComplete,
        TrafficModeComplete,
        TwentyUserCreativeLevels,
        BuyAllBuses,
        SpendTwentyThousandCoins,
        SpendFourtyThousandCoins,
        BuyTenCustomizations,
    };

    // The two pages, and their tabs.
    Ref<Object> dailyTasksPanel, achievementsPanel;
    Ref<Image> dailyTasksBtnImg, achievementsBtnImg;
    /// The face of the open page's tab, and of the other.
    Color yellowSprite, greySprite;

    static const Goal& GoalOf(Achievements achievement);
    /// Shows an achievement's row, and says whether it can be claimed.
    static bool RewardCheck(Achievements achievement, const GoalRow& row) { return GoalOf(achievement).Show(row); }
    static void Reward(Achievements achievement, const GoalRow& row) { GoalOf(achievement).Pay(row); }

    void DailyTasksBtn() { ShowPage(true); }
    void AchievementsBtn() { ShowPage(false); }

private:
    void OnEnable() override;

    void ShowPage(bool daily);
};

}  // namespace kerbside
