#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace kerbside {

class Text;
class Tutorials;

/// Watches the tutorial and says what to do next, however the player got there. It also fills the lesson's bar.
class Instructor : public Component {
public:
    Ref<Tutorials> tutorial;
    /// Put away while the hint panel does the talking.
    Ref<Object> card;
    Ref<Text> speech;
    /// The hand that taps the gas pedal while the pedal's hint runs.
    Ref<Object> gasHand;

private:
    struct Advice {
        std::string_view text;
        /// How much of the tutorial is done, from 0 to 1.
        float progress;
        bool asksForTheBrake = false;
    };

    void OnUpdate() override;

    Advice Advise() const;
};

}  // namespace kerbside
