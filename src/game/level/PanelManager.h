#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class Button;
class WinPanel;

/// Holds the pause, fail and complete panels, and answers their buttons. It sits on their canvas.
class PanelManager : public Component {
public:
    static inline Ref<PanelManager> instance;

    /// Carries a `GameplayVideoPanel`.
    Ref<Object> revivePanel;
    Ref<Object> FailPanel, PausePanel, CompletePanel;
    Ref<Button> doubleRewardBtn;
    /// The fail panel's.
    Ref<Button> LF_HomeBtn, LF_RetryButton;
    /// The hand that points a new player to the Next button.
    Ref<Object> nextHandAnim;
    Ref<WinPanel> win;
    /// The ad-revenue context already has the next level's number.
    bool AdEventSend = false;

    /// Moves the cursor on and leaves for that level.
    void NextBtn();
    void DoubleRewardBtn();
    /// Pays the level's reward again, once the video has been watched.
    void DoubleReward();
    void SkipLevel();
    void HomeBtn();
    void RetryBtn();
    void RestartBtn();
    void ResumeBtn();
    void SetFailButtonsUsable(bool usable);

private:
    void OnCreate() override;
    void OnEnable() override { SetFailButtonsUsable(true); }

    void NextButtonClick();
    void NextButtonClickWithDelay();
};

}  // namespace kerbside
