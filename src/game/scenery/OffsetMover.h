#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace kerbside {

/// Makes a material's texture flow, as water does.
class OffsetMover : public Component {
public:
    MaterialPtr movingMat;
    /// Repeats of the texture a second.
    float scrollSpeed = 0.05f;

private:
    void OnStart() override { movingMat->textureOffset.x = 1; }
    void OnUpdate() override { movingMat->textureOffset.x = Time::Now() * scrollSpeed; }
};

}  // namespace kerbside
