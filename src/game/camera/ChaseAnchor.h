#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Sits on the bus's chase anchor. The rig uses that anchor at a stop too, where it has to be somewhere else for the
/// camera to get close to the doors.
class ChaseAnchor : public Component {
public:
    // Local positions.
    Vec3 whileDriving{0};
    Vec3 atStop{0};

private:
    /// Before the rig looks at it.
    int Order() const override { return engineOrder; }
    void OnLateUpdate() override;
};

}  // namespace kerbside
