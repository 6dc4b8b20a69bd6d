#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace kerbside {

/// Makes a level's direction arrows flow, and in traffic announces the turn that they show.
class ArrowMove : public Component {
public:
    enum class Direction { right, left };

    Direction direction = Direction::right;
    AudioClipPtr leftAudio;
    AudioClipPtr rightAudio;
    MaterialPtr arrowMat;
    /// Repeats of the texture a second.
    float scrollSpeed = 1;
    bool hasSoundPlayed = false;

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kerbside
