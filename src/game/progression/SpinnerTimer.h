#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class Text;

/// Gives the free spin back every 24 hours, counted from the last time that it did, and shows the time to go.
/// Its object stays on for as long as the menu does.
class SpinnerTimer : public Component {
public:
    Ref<Text> spinnerTimer;
    /// A second read-out; may be left empty.
    Ref<Text> currentTimer;

    /// Sets the countdown from the calendar, and frees the spin if its time has come.
    void Daysetting();
    /// One frame of the countdown.
    void TimeSetting();

private:
    /// Before the menu, whose onboarding may open the wheel at once.
    int Order() const override { return -60; }
    void OnStart() override { Daysetting(); }
    void OnUpdate() override;

    int hours = 0, minutes = 0;
    float secondsCounter = 0;
};

}  // namespace kerbside
