/*
 * Turns a pose and a lens into one matrix from the world to clip space, and derives from it the
 * six planes that `Sees` tests boxes against. All of it is computed in the constructor and stays
 * fixed, so a camera that moves needs a new `View`.
 */
#include "engine/render/View.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

namespace kerbside {
namespace {

Mat4 Projection(const View::Lens& lens, float aspect) {
    const float height = lens.orthographicSize;
    if (height <= 0) return glm::perspectiveLH_NO(Radians(lens.fieldOfView), aspect, lens.nearClip, lens.farClip);
    // The size is half the height: 5 at an aspect of 2 shows 20 by 10 metres.
    return glm::orthoLH_NO(-height * aspect, height * aspect, -height, height, lens.nearClip, lens.farClip);
}

}  // namespace

View::View(const Pose& pose, const Lens& lens, glm::ivec2 size, bool upsideDown)
    : pose(pose),
      lens(lens),
      size(size),
      upsideDown(upsideDown),
      forward(pose.rotation * axis::forward),
      projection(Projection(lens, static_cast<float>(size.x) / size.y)) {
    if (upsideDown) projection[1][1] *= -1;
    worldToClip = projection * glm::translate(glm::mat4_cast(glm::conjugate(pose.rotation)), -pose.position);

    // A point is in sight when -w <= x <= w, and likewise for y and z. Each bound becomes a plane,
    // w + x >= 0 or w - x >= 0, built from rows of the matrix; glm stores columns, hence the
    // transpose.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int row = 0; row < 3; ++row) {
        planes[2 * row] = rows[3] + rows[row];
        planes[2 * row + 1] = rows[3] - rows[row];
    }
}

glm::mat3 View::ClipToDirection() const {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return {axes[0] / projection[0][0], axes[1] / projection[1][1], axes[2]};
}

float View::PixelWidth(float depth) const {
    // The scale is negative when upside down, hence `abs`. With 60 degrees and 1080 rows, a pixel
    // at depth 10 covers 20 / (1.732 * 1080), about 0.011 metres.
    return 2 * (HasPerspective() ? depth : 1) / (std::abs(projection[1][1]) * size.y);
}

bool View::Sees(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    // The second term reaches to the corner furthest along the plane's normal, so a box fails only
    // if it lies wholly behind one plane.
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

}  // namespace kerbside
