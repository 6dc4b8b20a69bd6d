#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace kerbside {

template <class T>
struct Keyframe {
    /// Seconds from the start of the clip.
    float time;
    T value;
};

template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// How a value travels from one keyframe to the next.
enum class Ease { Smooth, Linear, Step };

/// Keyed movement and timed events, bound to the objects that they move. An `Animator` owns its clips.
class AnimationClip {
public:
    AnimationClip(Seconds length, bool loops) : length(length.count()), loops(loops) {}

    // Tracks on an object's local transform; `Turn` takes Euler angles.
    AnimationClip& Move(Object& target, Keyframes<Vec3> keys, Ease ease = Ease::Smooth);
    AnimationClip& Turn(Object& target, Keyframes<Vec3> keys, Ease ease = Ease::Smooth);
    AnimationClip& Scale(Object& target, Keyframes<float> keys, Ease ease = Ease::Smooth);
    /// A track for any other number, such as an alpha or a fill.
    AnimationClip& Value(Keyframes<float> keys, std::function<void(float)> apply, Ease ease = Ease::Smooth);
    /// A track computed from the clip's time.
    AnimationClip& Drive(std::function<void(float seconds)> apply);
    /// An event, raised each time that play passes `time`.
    AnimationClip& Call(Seconds time, std::function<void()> action);

private:
    friend class Animator;

    struct TimedCall {
        float time;
        std::function<void()> action;
    };

    float length;
    bool loops;
    std::vector<std::function<void(float)>> tracks;
    std::vector<TimedCall> calls;
};

}  // namespace kerbside
