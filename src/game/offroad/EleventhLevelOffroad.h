#pragma once

#include "engine/animation/Animator.h"

namespace kerbside {

/// Makes the wolf howl.
class EleventhLevelOffroad : public Component {
public:
    Ref<Animator> wolfAnimator;

    void TurnOnWolfHowlAnimation() { wolfAnimator->Trigger("howl"); }
};

}  // namespace kerbside
