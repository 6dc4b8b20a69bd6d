#pragma once

// Bullet's formulas hold in a left-handed space as they are, so these only change the types.

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace kerbside {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat(turn.w(), turn.x(), turn.y(), turn.z()))};
}

inline bool IsSamePose(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

}  // namespace kerbside
