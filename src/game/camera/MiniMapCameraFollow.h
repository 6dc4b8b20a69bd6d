#pragma once

#include "game/level/PlayerBus.h"

#include "engine/core/Component.h"

namespace kerbside {

/// Keeps the mini-map's camera above the bus, looking down, with the bus's way ahead at the top.
class MiniMapCameraFollow : public Component {
public:
    Ref<Object> target;
    Vec3 offset{0};

private:
    void OnStart() override { target = playerBus::Get(); }
    void OnLateUpdate() override {
        if (!target) return;
        Owner().SetWorldPose({target->Position() + offset, Euler(90, 0, -EulerAngles(target->Rotation()).y)});
    }
};

}  // namespace kerbside
