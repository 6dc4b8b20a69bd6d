#pragma once

// Space is left-handed: X right, Y up, Z forward, in metres. Angles are degrees unless a name says otherwise.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace kerbside {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline const Quat noRotation{1, 0, 0, 0};

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace axis

/// A position and a rotation.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};

    /// Takes a point or a pose from this pose's own space into the space around it.
    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
};

/// An upright rectangle. On the screen it is in pixels from the bottom-left corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}
constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Interpolation; `t` is limited to 0..1 in all of these.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
float LerpAngle(float from, float to, float t);

/// Where `value` lies between two others, limited to 0..1.
float InverseLerp(float from, float to, float value);
/// The shorter turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
/// Rounds to the nearest integer, ties to the even one.
int RoundToInt(float value);

/// Steps towards a target and never past it.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Turns a direction towards another, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians);
/// A critically damped approach; `velocity` carries its state from call to call.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// The angle between two directions; 0 when either has no length.
float AngleBetween(Vec3 a, Vec3 b);

/// Rotation by Euler angles, applied Z (roll), then X (pitch, positive looks down), then Y (yaw, positive turns right).
Quat Euler(float x, float y, float z);
Quat Euler(Vec3 angles);
/// The Euler angles of a rotation, each in 0..360.
Vec3 EulerAngles(Quat rotation);
/// The rotation whose forward is `direction`; no rotation for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = axis::up);

}  // namespace kerbside
