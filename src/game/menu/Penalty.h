#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// The offer to drive the chosen daily challenge again: for a reward video, or for coins while there is no network.
class Penalty : public Component {
public:
    static constexpr int price = 2000;

    Ref<Object> VideoBtn, CoinsBtn;

    static bool CanPay();
    /// Does nothing for a player who cannot.
    void PayPenaltyCoins();

private:
    void OnEnable() override;
};

}  // namespace kerbside
