#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace kerbside {

class Button;

/// Turns the prize wheel, which it sits on, and pays what it stops at. The prize is drawn before the wheel moves.
class SpinnerHandler : public Component {
public:
    /// Segment k, counted from 1, is under the pointer when the wheel has turned k steps.
    static constexpr int segments = 8;
    static constexpr float stepDegrees = 360.0f / segments;
    /// The segments that can come up, and what they hold.
    enum class Prize { FewCoins = 3, Nothing, Jackpot, Decal, Paint, SteeringWheel };
    static constexpr int fewCoins = 50, jackpot = 2000;
    static constexpr int prizeDecal = 0, prizePaint = 5, prizeSteering = 7;

    static inline Ref<SpinnerHandler> instance;

    /// The whole screen.
    Ref<Object> panel;
    Ref<Button> Spinner, WatchAdSpinner, SpinnerClose;
    /// Child k presents the prize of segment k. Its `Animator` takes the trigger "Start".
    Ref<Object> AnimatedParent;
    /// Child k - 1 is the text of segment k.
    Ref<Object> RewardText;
    /// Covers the screen while a prize is presented.
    Ref<Object> TempPanel;
    /// The player has closed the panel, and it was the onboarding that had opened it.
    Event<> closedDuringOnboarding;

    /// The spin button.
    void EnableWheelSpinner();
    void WatchADtoSpin();
    /// Grants another spin for a watched video.
    void RewardofAdSpinner();
    void Close();
    /// Clears the prize away.
    void SettingObjects();
    /// True `chance` times in ten.
    static bool GetProbability(int chance);
    /// The wait after a step, counted from 0, of a spin of that many steps.
    static Seconds StepInterval(int step, int steps);

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Routine Spin();
    Prize DrawPrize();
    void Present(Prize prize);
    void OfferSpin(bool isFree);

    /// Once set, every draw is even over all the prizes.
    bool randomReward = false;
    /// The segment under the pointer, from 0 to 7, and the degrees that the picture has still to turn to show it.
    int position = 0;
    float lag = 0;
};

}  // namespace kerbside
