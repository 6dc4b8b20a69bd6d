#pragma once

#include <array>
#include <optional>

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

namespace kerbside {

/// A point of view for one drawing: a camera's, the sun's or a portrait's.
class View {
public:
    struct Lens {
        /// Vertical, in degrees; ignored when `orthographicSize` is above 0.
        float fieldOfView = 60;
        float orthographicSize = 0;
        float nearClip = 0.3f;
        float farClip = 600;
    };

    const Pose pose;
    const Lens lens;
    /// In pixels.
    const glm::ivec2 size;
    /// Puts the top row first in memory, as textures and pictures have it.
    const bool upsideDown;

    View(const Pose& pose, const Lens& lens, glm::ivec2 size, bool upsideDown = false);

    bool HasPerspective() const { return lens.orthographicSize <= 0; }
    const Mat4& WorldToClip() const { return worldToClip; }
    /// Takes (x, y, 1) of clip space to the direction that is seen there.
    glm::mat3 ClipToDirection() const;

    /// How far a point is in front.
    float DepthOf(Vec3 point) const { return glm::dot(point - pose.position, forward); }
    /// The metres that a pixel covers at a depth.
    float PixelWidth(float depth) const;
    /// False only when the box is certainly out of sight.
    bool Sees(const Bounds& bounds) const;

private:
    Vec3 forward;
    Mat4 projection;
    Mat4 worldToClip;
    std::array<Vec4, 6> planes;
};

}  // namespace kerbside
