/*
 * Picks the camera that fills the screen and maps world points into a camera's view, using one
 * half-extent calculation for both kinds of projection.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"

namespace kerbside {

Ref<Camera> Camera::Main() {
    const auto rank = [](const Camera* camera) { return std::pair(camera->depth, camera->enabledAs); };
    Camera* best = nullptr;
    for (Camera* camera : AllLive()) {
        if (!camera->target && (!best || rank(camera) > rank(best))) best = camera;
    }
    return best;
}

float Camera::Aspect() const {
    const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Screen::Size();
    return size.x / size.y;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    const Vec2 half = HalfExtent(local.z);
    // In perspective the view has no size at distance 0, and dividing by it would fail.
    if (half.y == 0) return {0.5f, 0.5f, 0};
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

void Camera::OnEnable() {
    static std::uint64_t enabledSoFar = 0;
    enabledAs = ++enabledSoFar;
    Join();
}

Vec2 Camera::HalfExtent(float distance) const {
    // At 60 degrees and 10 m, half the height is 10 * tan(30°), about 5.77 m.
    const float height = orthographicSize > 0 ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
    return {height * Aspect(), height};
}

}  // namespace kerbside
