#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace kerbside {

class MeshRenderer;

/// A patch of fire that starts to crackle, fades and is gone.
class DestroyFire : public Component {
public:
    Ref<Object> audio;
    /// The glow on the ground. It needs a transparent material of its own.
    Ref<MeshRenderer> sp;

private:
    void OnStart() override;
    void OnDisable() override;

    void StartSound() { audio->SetActive(true); }
    Routine Fade();

    Color spriteColor;
};

}  // namespace kerbside
