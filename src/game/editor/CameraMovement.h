#pragma once

#include "game/editor/LevelGenerator.h"

namespace kerbside {

/// Keeps the editor's camera over the latest piece of road.
class CameraMovement : public Component {
public:
    int height = 50;

private:
    void OnUpdate() override {
        constexpr float sharePerFrame = 0.1f;
        const Ref<Object> target = LevelGenerator::instance->currentObject;
        if (!target) return;
        const Vec3 objectFollow = target->Position() + axis::up * static_cast<float>(height);
        Owner().SetPosition(Lerp(Owner().Position(), objectFollow, sharePerFrame));
    }
};

}  // namespace kerbside
