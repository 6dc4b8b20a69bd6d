/*
 * Interpolates, steps and converts angles, vectors and rotations. `Normalized` returns exactly
 * zero for a vector that is too short, and the rotation functions compare against that to choose a
 * fallback direction.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace kerbside {
namespace {

/// Below this a vector has no direction worth trusting.
constexpr float shortest = 1e-5f;

float Wrap360(float angle) {
    const float wrapped = angle - 360 * std::floor(angle / 360);
    // A hair below zero would otherwise read as a full turn.
    return wrapped > 359.999f ? 0 : wrapped;
}

}  // namespace

Quat Lerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter way.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - Clamp01(t)) + to * Clamp01(t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float DeltaAngle(float from, float to) {
    // `remainder` subtracts the nearest whole number of turns, so 350 to 10 is -340 and comes out
    // as 20.
    return std::remainder(to - from, 360.0f);
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians) {
    const float angle = Radians(AngleBetween(from, to));
    if (angle == 0) return from;
    Vec3 pivot = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Opposite directions have no cross product to turn about, so any perpendicular serves; the up
    // of a rotation looking along `from` is one.
    if (pivot == Vec3(0)) pivot = LookRotation(from) * axis::up;
    return glm::angleAxis(std::min(angle, maxRadians), pivot) * from;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    // This is the exact solution of a damped spring, not a step-by-step estimate, so long frames
    // do not overshoot through error. The lower limit keeps a zero `smoothTime` from dividing by
    // zero.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = from - to;
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return to + (offset + drift) * decay;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > shortest ? vector / length : Vec3(0);
}

float AngleBetween(Vec3 a, Vec3 b) {
    if (glm::length(a) * glm::length(b) < 1e-15f) return 0;
    // Both arguments scale with the two lengths, so neither vector needs normalizing, and `atan2`
    // stays accurate near 0 and 180, where an arc cosine does not.
    return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat Euler(float x, float y, float z) {
    return glm::angleAxis(Radians(y), axis::up) * glm::angleAxis(Radians(x), axis::right) *
           glm::angleAxis(Radians(z), axis::forward);
}

Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 forward = rotation * axis::forward;
    const Vec3 right = rotation * axis::right;
    const float level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so pitch stays within a quarter turn either way; looking up by 30
    // gives -30, returned as 330.
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn; it counts as yaw.
    const bool isVertical = level < 1e-4f;
    const float yaw = isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = isVertical ? 0 : std::atan2(right.y, (rotation * axis::up).y);
    return {Wrap360(Degrees(pitch)), Wrap360(Degrees(yaw)), Wrap360(Degrees(roll))};
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0)) return noRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // With `direction` along `up` the cross product vanishes, so a world axis well away from
    // `forward` stands in.
    if (right == Vec3(0)) right = std::abs(forward.x) < 0.9f ? axis::right : axis::forward;
    const Vec3 top = Normalized(glm::cross(forward, right));
    return glm::quat_cast(glm::mat3(glm::cross(top, forward), top, forward));
}

}  // namespace kerbside
