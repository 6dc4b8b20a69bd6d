#pragma once

#include "engine/core/Component.h"
#include "game/level/UIManager.h"

namespace kerbside {

/// Lets a cut-scene's animation end the cut-scene, or only its own camera.
class OnDisableScript : public Component {
public:
    Ref<Object> toBeDisabled;

    void DisableSelf() {
        UIManager::instance->cinematics->SetActive(false);
        DisableCamera();
    }
    void DisableCamera() { toBeDisabled->SetActive(false); }
};

}  // namespace kerbside
