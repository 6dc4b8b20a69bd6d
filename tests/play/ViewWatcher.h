#pragma once

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/Orbit.h"
#include "game/level/PlayerBus.h"

namespace kerbside {

/// Measures the longest time for which scenery stands between the camera and the bus.
class ViewWatcher : public Component {
public:
    float longestHidden = 0;

private:
    static constexpr int seenLayer = 20;

    void OnCreate() override {
        for (int layer = 0; layer < seenLayer; ++layer) PhysicsWorld::Get().SetLayersCollide(seenLayer, layer, false);
        for (const Ref<MeshRenderer>& chunk : FindByName("Scenery")->GetAllInChildren<MeshRenderer>()) {
            if (!chunk->castsShadows) continue;
            chunk->Owner().layer = seenLayer;
            chunk->Owner().Add<MeshCollider>(chunk->mesh);
        }
    }

    void OnLateUpdate() override {
        const Vec3 eye = Orbit::instance->cam->Owner().Position();
        const bool isHidden = std::ranges::all_of(std::array{Vec3(-1, 2, -3), Vec3(1, 2, 3)}, [&](Vec3 part) {
            const Vec3 sight = playerBus::Get().PointToWorld(part) - eye;
            return PhysicsWorld::Get()
                .RayCast(eye, Normalized(sight), glm::length(sight), MaskOf(seenLayer))
                .has_value();
        });
        hidden = isHidden ? hidden + Time::Delta() : 0;
        longestHidden = std::max(longestHidden, hidden);
    }

    float hidden = 0;
};

}  // namespace kerbside
