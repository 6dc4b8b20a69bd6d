#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

class Text;

/// The onboarding's offer of the first decals. Its object's children are their buttons, in index order.
class DecalsItems : public Component {
public:
    static constexpr int offered = 8;
    /// The first few are had for a reward video, and the rest for coins.
    static constexpr int forVideo = 4;
    static constexpr int cost = 350;

    static inline Ref<DecalsItems> instance;

    /// By decal: its price, its mark once owned and its mark while focused.
    std::vector<Ref<Object>> Price, Bought, Hover;
    Ref<Text> BuyButtonText, errorMsg;
    /// The reward-video marker. Its parent is the buy button.
    Ref<Object> Ad;
    Ref<Object> ContinueButton;

    /// Focuses a decal.
    void Personalizeitems(int index);
    void Buy();
    void AfterRewardedAd();
    /// Marks what is owned, and focuses the first decal that isn't unless one has the focus.
    void LatestStatus();

private:
    static constexpr int none = -1;

    void OnCreate() override { instance = this; }
    void OnEnable() override { LatestStatus(); }

    void OwnFocused();

    int indexItem = none;
};

}  // namespace kerbside
