#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Takes an animal straight to a place, where it vanishes.
class DeerMove : public Component {
public:
    Ref<Object> target;
    /// Metres a second.
    float speed = 1;
    /// Waits for `delay` first.
    bool delayStart = false;
    Seconds delay = 0s;
    /// Leaves the animator's speed as it is.
    bool constantSpeed = false;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace kerbside
