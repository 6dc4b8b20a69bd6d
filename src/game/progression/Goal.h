#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace kerbside {

class Button;
class Image;
class Text;

/// The widgets of a daily task's or an achievement's row.
struct GoalRow {
    Ref<Text> currentValueTxt;
    Ref<Image> filledImage;
    Ref<Button> rewardBtn;
    Ref<Object> claimedStuff, unClaimedStuff;
};

/// The rules of one daily task or achievement.
struct Goal {
    enum class Measure {
        Count,
        /// A count that is shown as no more than the target.
        LimitedCount,
        /// Stored seconds plus this launch's, as whole minutes up to the target.
        Minutes,
    };

    /// The preference that is negative once the reward has been claimed.
    std::string_view key;
    /// With the spaces that come before the figures.
    std::string_view title;
    Measure measure;
    int target;
    int coins;
    /// The preference that holds the progress, where that is not `key`.
    std::string_view counter{};
    /// Stands before the target until the reward is claimed.
    std::string_view targetSign{};

    bool IsClaimed() const;
    /// Says whether the reward can be claimed.
    bool Show(const GoalRow& row) const;
    /// Pays the reward, unless it has been claimed.
    void Pay(const GoalRow& row) const;

private:
    float Progress() const;
};

}  // namespace kerbside
