#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class Button;
class InputField;

/// The onboarding's request for a name and an age. Left alone, it presses its own continue button.
class AgePanel : public Component {
public:
    /// Its second child is the countdown's text.
    Ref<Button> GetAge_Onbording_ContinueBtn;
    Ref<InputField> Name, Age;

    /// Stores whichever of the two has been filled in.
    void StoreAnswers() const;

private:
    void OnEnable() override;
    void OnDisable() override { CancelScheduled(); }

    /// One second of the countdown.
    void AgePanelTimer();
    void ShowCountdown() const;
    void ShowNote(std::string note) const;

    /// Seconds left.
    int AgePanelTimmer = 12;
};

}  // namespace kerbside
