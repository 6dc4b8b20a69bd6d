#pragma once

#include "engine/core/Component.h"

namespace kerbside {

enum class JointMotion { Locked, Limited };

/// The mount of a vehicle's bodywork: says how far the `ChassisSway` on the same object may tilt it.
class BodyJoint : public Component {
public:
    /// Locked, the bodywork comes level and stays so.
    JointMotion angularXMotion = JointMotion::Limited;
    /// Degrees either way.
    float pitchLimit = 1;
    float rollLimit = 3;

    /// The nearest pitch (x) and roll (y) that the joint allows.
    Vec2 Allowed(Vec2 tilt) const {
        const Vec2 limit = angularXMotion == JointMotion::Locked ? Vec2(0) : Vec2(pitchLimit, rollLimit);
        return glm::clamp(tilt, -limit, limit);
    }
};

}  // namespace kerbside
