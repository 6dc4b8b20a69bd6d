#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/garage/AccessoryType.h"

namespace kerbside {

class Animator;
class Image;
class Text;

/// The menu's panel of one-time prizes for the time spent in levels.
class TimeRewards : public Component {
public:
    /// In minutes.
    enum class TimePlayedReward {
        Two = 2,
        Five = 5,
        Seven = 7,
        Ten = 10,
        Twelve = 12,
        Fifteen = 15,
        Twenty = 20,
        Thirty = 30
    };

    struct Prize {
        TimePlayedReward time;
        /// Empty for coins.
        std::optional<AccessoryType> item;
        /// The item's index, or the number of coins.
        int value;

        constexpr int Minutes() const { return static_cast<int>(time); }
    };
    /// By slot.
    static constexpr std::array<Prize, 8> prizes{{
        {TimePlayedReward::Two, AccessoryType::Paint, 7},
        {TimePlayedReward::Five, {}, 1000},
        {TimePlayedReward::Seven, AccessoryType::Curtain, 7},
        {TimePlayedReward::Ten, AccessoryType::Tyre, 1},
        {TimePlayedReward::Twelve, AccessoryType::Steering, 7},
        {TimePlayedReward::Fifteen, AccessoryType::Tyre, 3},
        {TimePlayedReward::Twenty, {}, 5000},
        {TimePlayedReward::Thirty, {}, 8000},
    }};

    /// By slot: the progress tick, the claimed mark, the claim button, the picture (with a disabled `Animator` inside)
    /// and the prize's label.
    std::vector<Ref<Object>> rewardToggles, claimed, claimBtn, rewards, rewardsAmount;
    Ref<Image> radialTimePlayedFill, horizontalTimePlayedFill;
    Ref<Text> currentTime;

    /// Switches the first `num` ticks on.
    void TurnOnToggles(int num);
    /// Shows the claimed mark or the claim button of every slot that has been reached.
    void RewardCheck();
    /// The claim button of the slot with that many minutes.
    void RewardClaim(float rewardTime);

private:
    void OnEnable() override;

    Routine TurnClaimedTxtOn(Ref<Object> mark, Ref<Animator> animator);
};

}  // namespace kerbside
