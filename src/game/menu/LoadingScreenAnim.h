#pragma once

#include "engine/core/Component.h"

namespace kerbside {

class Slider;

/// The loading screen's bar. It eases towards full and never gets there: the new scene hides it first.
class LoadingScreenAnim : public Component {
public:
    Seconds AnimationTime = 1s;
    Ref<Slider> ImageFill;

    /// Empties the bar, for a wait of about that long.
    void AnimationTimeerSet(Seconds AnimTime);

private:
    void OnUpdate() override;
};

}  // namespace kerbside
