#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// The offer of a reward video at the end of a level: an extra chance after a fail, doubled coins after a win.
class GameplayVideoPanel : public Component {
public:
    /// The buttons that decline.
    Ref<Object> LaterBtnComplete, LaterBtnFail;

    /// Shows the declining button that goes with the open panel.
    void SetLaterBtnOn();
    void ExtraChance();
    /// Puts the player back in the level with every life, once the video has been watched.
    void Revive();
    void TurnSelfOffRevive();
    void TurnSelfOffDoubleReward();
    void Ads();

private:
    void OnEnable() override;
};

}  // namespace kerbside
