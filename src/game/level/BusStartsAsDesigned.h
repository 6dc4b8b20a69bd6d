#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

/// Sits on the player's bus, which outlives its level. Each time a scene begins to be built it puts back what a level
/// may have changed and no later one sets again, so that every level starts from the bus's design: the height of the
/// camera anchors, the wipers and the indicators. The other lamps, the rear-view camera and the body are readied by
/// the level itself.
class BusStartsAsDesigned : public Component {
private:
    void OnCreate() override;
    void Restore();

    struct Holder {
        Ref<Object> object;
        Vec3 localPosition;
    };
    /// The parents of the camera anchors, where they stood when the bus was taken for its first level.
    std::vector<Holder> anchors;
    bool wipersOn = false;
};

}  // namespace kerbside
