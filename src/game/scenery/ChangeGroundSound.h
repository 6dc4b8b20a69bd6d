#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace kerbside {

/// Names the sound of tyres on the ground that it is attached to.
class ChangeGroundSound : public Component {
public:
    AudioClipPtr clip;
};

}  // namespace kerbside
