#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace kerbside {

/// Plays one of several named clips at a time, and moves between them on triggers and parameters.
/// It starts in the first state, stands still while disabled, and starts over when its object is switched off and on.
class Animator : public Component {
public:
    float speed = 1;
    /// Runs at time scale 0 too, as the interface's animations should.
    bool usesRealTime = false;

    /// A state that holds its last pose at the end. With no length it is a plain rest state.
    AnimationClip& AddState(std::string name, Seconds length = 0s);
    AnimationClip& AddLoop(std::string name, Seconds length);

    // Transitions. An empty `from` means any state.
    void GoOnTrigger(std::string trigger, std::string to, std::string from = {});
    /// When a parameter has the value; true and false are 1 and 0, and a parameter that was never set is 0.
    void GoWhen(std::string parameter, float value, std::string to, std::string from = {});
    void GoAtEnd(std::string from, std::string to);

    /// Starts a state from its beginning. Throws for an unknown one.
    void Play(std::string_view state);
    const std::string& State() const;

    /// A trigger stays set until a transition uses it or it is reset.
    void Trigger(std::string trigger) { triggers.insert(std::move(trigger)); }
    void ResetTrigger(const std::string& trigger) { triggers.erase(trigger); }
    void SetFloat(const std::string& parameter, float value) { parameters[parameter] = value; }
    float GetFloat(const std::string& parameter) const;
    void SetBool(const std::string& parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    bool GetBool(const std::string& parameter) const { return GetFloat(parameter) != 0; }

private:
    struct NamedClip {
        std::string name;
        AnimationClip clip;
    };
    struct Transition {
        enum class Cause { Trigger, Parameter, End };
        Cause cause;
        std::string from;
        std::string to;
        std::string name;
        float value = 0;
    };

    // First among the late updates is the frame's place for animation.
    int Order() const override { return engineOrder; }
    void OnLateUpdate() override;
    void OnDisable() override;

    bool Fires(const Transition& transition);
    void Advance(float seconds);
    void Enter(std::size_t state);

    std::deque<NamedClip> states;
    std::vector<Transition> transitions;
    std::set<std::string> triggers;
    std::map<std::string, float> parameters;
    std::size_t current = 0;
    float time = 0;
    bool isFresh = true;
};

}  // namespace kerbside
