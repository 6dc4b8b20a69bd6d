#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class Button;
class Text;

/// On the complete panel: works out the level's reward and pays it the moment that the panel is shown.
class WinPanel : public Component {
public:
    static inline Ref<WinPanel> instance;

    Ref<Object> BG;
    Ref<Button> DoubleReward, Home;
    /// The offer of an item at every tenth level.
    Ref<Object> LevelcompleteReward;
    Ref<Text> levelRewardText, lifeRewardText, totalRewardText;
    /// Its first child is the filled image and its second the text.
    Ref<Object> Percentagebar;
    int totalreward = 0, levelreward = 0, lifereward = 0;

    void CalculateReward(int levelIndex, int rewardMultiplier);
    bool IsOfferingItem() const { return LevelcompleteReward->IsActive(); }

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;

    void ShowProgress();
};

}  // namespace kerbside
