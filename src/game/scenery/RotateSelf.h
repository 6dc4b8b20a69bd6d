#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Spins its object about its own axes.
class RotateSelf : public Component {
public:
    /// Degrees a frame, whatever the frame's length.
    Vec3 offset{0};

private:
    void OnUpdate() override { Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * Euler(offset))); }
};

}  // namespace kerbside
