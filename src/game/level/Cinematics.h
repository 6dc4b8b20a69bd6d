#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// The cut-scene panel. While it is on, the HUD is hidden and the bus stands still.
class Cinematics : public Component {
public:
    /// The running cut-scene, when a level has one of its own.
    static inline Ref<Object> currentCinematics;

    bool isSkippable = false;
    /// The cut-scene has an extra animation for when it is skipped.
    bool extra = false;
    /// An interstitial follows the cut-scene.
    bool isAdAfter = false;
    int levelNum = 1;
    Ref<Object> SkipBtn;

    void SkipCinematics();
    void TurnSelfOff() { Owner().SetActive(false); }
    void TurnCinematicOff() {}

private:
    void OnEnable() override;
    void OnDisable() override;

    void ReturnToDriving();
    void ShowAdAfter();

    Ref<Object> player;
};

}  // namespace kerbside
