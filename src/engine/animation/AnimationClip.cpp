/*
 * Turns keyframes into functions of the clip's time, which the `Animator` calls to pose the
 * objects. A track samples its keys at that time and passes the value to a setter or a callback.
 * The keys must be in order of time, because sampling searches them by bisection.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace kerbside {
namespace {

template <class T>
T Sample(const Keyframes<T>& keys, float time, Ease ease) {
    // Finds the first key later than `time`. Before the first key and after the last, the nearest
    // value holds. In between, `next` is strictly later than `last`, so the span is never zero.
    // With keys 0 at 0 s and 10 at 2 s, time 0.5 gives t = 0.25: 2.5 when linear, about 1.56 when
    // smooth.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return next->value;
    const Keyframe<T>& last = *(next - 1);
    if (next == keys.end() || ease == Ease::Step) return last.value;
    const float t = InverseLerp(last.time, next->time, time);
    return Lerp(last.value, next->value, ease == Ease::Smooth ? t * t * (3 - 2 * t) : t);
}

template <class T, class Apply>
std::function<void(float)> Track(Keyframes<T> keys, Ease ease, Apply apply) {
    // `Sample` reads a key without checking that there is one, so an empty track is refused here.
    if (keys.empty()) Fail("an animation track needs a keyframe");
    return [keys = std::move(keys), ease, apply](float time) { apply(Sample(keys, time, ease)); };
}

/// A track whose object has been destroyed does nothing.
template <class T, class Apply>
std::function<void(float)> ObjectTrack(Ref<Object> target, Keyframes<T> keys, Ease ease, Apply apply) {
    return Track(std::move(keys), ease, [target, apply](T value) {
        if (target) apply(*target, value);
    });
}

}  // namespace

AnimationClip& AnimationClip::Move(Object& target, Keyframes<Vec3> keys, Ease ease) {
    return Drive(ObjectTrack(target, std::move(keys), ease, std::mem_fn(&Object::SetLocalPosition)));
}

AnimationClip& AnimationClip::Turn(Object& target, Keyframes<Vec3> keys, Ease ease) {
    return Drive(ObjectTrack(target, std::move(keys), ease,
                             [](Object& object, Vec3 angles) { object.SetLocalRotation(Euler(angles)); }));
}

AnimationClip& AnimationClip::Scale(Object& target, Keyframes<float> keys, Ease ease) {
    return Drive(ObjectTrack(target, std::move(keys), ease,
                             [](Object& object, float scale) { object.SetLocalScale(Vec3(scale)); }));
}

AnimationClip& AnimationClip::Value(Keyframes<float> keys, std::function<void(float)> apply, Ease ease) {
    return Drive(Track(std::move(keys), ease, std::move(apply)));
}

AnimationClip& AnimationClip::Drive(std::function<void(float)> apply) {
    tracks.push_back(std::move(apply));
    return *this;
}

AnimationClip& AnimationClip::Call(Seconds time, std::function<void()> action) {
    // A time past the end is moved to the end; play stops or wraps there, and might never reach
    // the call.
    calls.push_back({std::min(time.count(), length), std::move(action)});
    return *this;
}

}  // namespace kerbside
