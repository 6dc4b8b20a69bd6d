#pragma once

#include "game/editor/LevelGenerator.h"
#include "game/editor/Road.h"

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
        // A piece's origin is where it begins, and the player needs to see where it ends.
        const Vec3 middle = Lerp(target->Position(), target->Child(Road::exitChild).Position(), 0.5f);
        const Vec3 objectFollow = middle + axis::up * static_cast<float>(height);
        Owner().SetPosition(Lerp(Owner().Position(), objectFollow, sharePerFrame));
    }
};

}  // namespace kerbside
