#pragma once

#include "content/kit/street/Route.h"

namespace kerbside {

/// Lays the `Route` over the generator's finished road, and follows the bus along it. Such a road may cross itself, so
/// the guide shows arrows only on the stretch ahead, and hides a parking bay that the bus has yet to drive through.
class RouteGuide : public Component {
    /// Places on the route are indices of its points, which lie about a metre apart.
    struct Stretch {
        int from, to;
        Ref<Object> arrows;
    };

    void OnCreate() override;
    void OnUpdate() override;

    /// Moves `progress` to the point from `from` up to `to` that best matches the bus, and says how far off that is.
    float Locate(const Pose& bus, int from, int to);

    std::vector<Route::Point> line;
    std::vector<Stretch> stretches;
    int progress = 0;
    int bayOpensAt = 0;
};

}  // namespace kerbside
