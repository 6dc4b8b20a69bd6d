/*
 * Moves between clips and plays the current one. Each late update takes the first transition that
 * fires, in the order they were added, then advances the clip, poses its objects and raises the
 * calls that it passed. Entering a state only rewinds it and marks it fresh; its pose is applied
 * by the next advance.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

namespace kerbside {

AnimationClip& Animator::AddState(std::string name, Seconds length) {
    // A deque doesn't move its elements when it grows at the end, so clips returned earlier stay
    // valid while more states are added.
    states.push_back({std::move(name), AnimationClip(length, false)});
    return states.back().clip;
}

AnimationClip& Animator::AddLoop(std::string name, Seconds length) {
    // Wrapping divides by the length, so a loop can't have a length of zero.
    if (length <= 0s) Fail("the loop \"{}\" needs a length", name);
    states.push_back({std::move(name), AnimationClip(length, true)});
    return states.back().clip;
}

void Animator::GoOnTrigger(std::string trigger, std::string to, std::string from) {
    transitions.push_back({Transition::Cause::Trigger, std::move(from), std::move(to), std::move(trigger)});
}

void Animator::GoWhen(std::string parameter, float value, std::string to, std::string from) {
    transitions.push_back({Transition::Cause::Parameter, std::move(from), std::move(to), std::move(parameter), value});
}

void Animator::GoAtEnd(std::string from, std::string to) {
    transitions.push_back({Transition::Cause::End, std::move(from), std::move(to)});
}

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(states, state, &NamedClip::name);
    if (found == states.end()) Fail("the animator of {} has no state \"{}\"", Owner().Path(), state);
    Enter(found - states.begin());
}

const std::string& Animator::State() const {
    return states.at(current).name;
}

float Animator::GetFloat(const std::string& parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::OnLateUpdate() {
    if (states.empty()) return;
    for (const Transition& transition : transitions) {
        if (!Fires(transition)) continue;
        Play(transition.to);
        // One transition a frame; triggers meant for others stay set.
        break;
    }
    Advance((usesRealTime ? Time::RealDelta() : Time::Delta()) * speed);
}

void Animator::OnDisable() {
    // Disabling the component alone keeps its place. Only an object that is switched off, itself
    // or through a parent, starts over.
    if (Owner().IsActiveInTree()) return;
    triggers.clear();
    Enter(0);
}

bool Animator::Fires(const Transition& transition) {
    // Tested before the trigger is erased, so a transition from another state can't use it up.
    if (!transition.from.empty() && transition.from != State()) return false;
    switch (transition.cause) {
        case Transition::Cause::Trigger: return triggers.erase(transition.name) > 0;
        case Transition::Cause::Parameter:
            // Without the test of the current state, it would restart its target every frame for
            // as long as the parameter held the value.
            return transition.to != State() && GetFloat(transition.name) == transition.value;
        // A state without length is over at time 0. Waiting until it is no longer fresh lets it
        // apply its pose and raise its calls once.
        case Transition::Cause::End: return !isFresh && time >= states[current].clip.length;
    }
    return false;
}

void Animator::Advance(float seconds) {
    const AnimationClip& clip = states[current].clip;
    // A finished clip leaves its objects alone, so that code may move them.
    if (!isFresh && !clip.loops && time >= clip.length) return;

    // Starting from -1 lets a call at time 0 pass the strict comparison below.
    const float from = std::exchange(isFresh, false) ? -1 : time;
    const float to = time + seconds;
    const bool wraps = clip.loops && to >= clip.length;
    time = wraps ? std::fmod(to, clip.length) : std::min(to, clip.length);
    for (const auto& track : clip.tracks) track(time);

    // Copied because an action may call `Play`, which resets `time`. In a loop of 2 s, a step of
    // 0.75 from 1.5 gives `to` = 2.25 and `reached` = 0.25: calls after 1.5 are raised, and those
    // up to 0.25 of the new round.
    const float reached = time;
    for (const AnimationClip::TimedCall& call : clip.calls) {
        if ((call.time > from && call.time <= to) || (wraps && call.time <= reached)) Guarded(call.action);
    }
}

void Animator::Enter(std::size_t state) {
    current = state;
    time = 0;
    isFresh = true;
}

}  // namespace kerbside
