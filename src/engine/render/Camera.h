#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/render/LiveList.h"
#include "engine/render/Texture.h"

namespace kerbside {

/// Looks along its object's forward axis, and fills the screen or a texture with what it sees.
class Camera : public Component, public LiveList<Camera> {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 600;
    /// Half the height of the view in metres. Above 0 the camera has no perspective, and sees no fog or shadows.
    float orthographicSize = 0;
    LayerMask cullingMask = allLayers;
    /// Of the cameras without a target the deepest fills the screen; of equals, the one enabled last.
    int depth = 0;
    /// A `Texture::Target` to draw into instead of the screen.
    TexturePtr target;
    /// Shown behind everything in place of the sky.
    std::optional<Color> background;

    /// The camera that fills the screen; empty when there is none.
    static Ref<Camera> Main();

    /// Width over height, of the target or else of the screen.
    float Aspect() const;
    /// X and Y run from 0 to 1 from the view's bottom-left corner; Z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;

private:
    int Order() const override { return engineOrder; }
    void OnEnable() override;
    void OnDisable() override { Leave(); }

    /// Half the size of the view, in metres, at a distance.
    Vec2 HalfExtent(float distance) const;

    std::uint64_t enabledAs = 0;
};

}  // namespace kerbside
