/*
 * Appends positions to a leg at one speed, skipping any within 10 cm of the last point kept, even
 * from an earlier call.
 */
#include "content/kit/street/Route.h"

namespace kerbside {

Route::Leg& Route::Leg::Add(const std::vector<Vec3>& positions, float speed) {
    constexpr float samePlace = 0.1f;
    for (const Vec3& position : positions) {
        if (points.empty() || glm::distance(points.back().position, position) > samePlace) {
            points.push_back({position, speed});
        }
    }
    return *this;
}

}  // namespace kerbside
