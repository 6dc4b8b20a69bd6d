/*
 * Finds the nearest eye point whose perspective view encloses all vertices, in one pass and
 * without searching. It works in axes turned with the camera and turns the eye back into the
 * world's at the end.
 */
#include "engine/render/PortraitFraming.h"

#include <limits>

namespace kerbside {

View FramePortrait(const std::vector<Drawable>& subject, const PortraitView& portrait) {
    const Quat rotation = Euler(portrait.pitch, portrait.yaw, 0);
    const float aspect = static_cast<float>(portrait.width) / portrait.height;
    // Half the view's width and height per metre of depth. A zoom below 1 narrows it, which pushes
    // the eye back and leaves a margin.
    const Vec2 slope = Vec2(aspect, 1) * std::tan(Radians(portrait.fieldOfView) / 2) * portrait.zoom;

    // Slide the four sides of the view inwards until each touches the subject. Z is simply the range of depths.
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const Drawable& drawable : subject) {
        const Mat4 toCamera = glm::mat4_cast(glm::conjugate(rotation)) * drawable.placement;
        for (const Vertex& vertex : drawable.mesh->Vertices()) {
            const Vec3 point = toCamera * Vec4(vertex.position, 1);
            low = glm::min(low, point + Vec3(slope * point.z, 0));
            high = glm::max(high, point - Vec3(slope * point.z, 0));
        }
    }
    // The depth at which opposite sides meet, for each axis. Points at x = -1 and 1 with z = 0 and
    // a slope of 0.5 give -2 / 1 = -2, two metres back. The smaller depth wins, so that both axes
    // fit.
    const Vec2 meeting = Vec2(low - high) / (2.0f * slope);
    const Vec3 eye(Vec2(low + high) / 2.0f, std::min(meeting.x, meeting.y));
    const View::Lens lens{.fieldOfView = portrait.fieldOfView,
                          .nearClip = std::max((low.z - eye.z) / 2, 0.01f),
                          .farClip = (high.z - eye.z) * 2 + 1};
    return View({rotation * eye, rotation}, lens, {portrait.width, portrait.height}, true);
}

}  // namespace kerbside
