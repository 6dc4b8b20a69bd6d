#pragma once

#include "game/offroad/RandomMonkeySound.h"

namespace kerbside {

/// Lets the monkey, which starts below its object, begin to chatter.
class TwentyFirstLevelCinematics : public Component {
public:
    void EnableRandomMonkeySounds() { monkeySound->SetEnabled(true); }

private:
    void OnCreate() override { monkeySound = Owner().GetInChildren<RandomMonkeySound>(); }

    Ref<RandomMonkeySound> monkeySound;
};

}  // namespace kerbside
