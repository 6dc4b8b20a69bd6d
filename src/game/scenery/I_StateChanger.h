/*
 * Ties one chosen action to one of four lifecycle hooks. Each hook passes the two actions that
 * belong to it to ScheduleIf, which schedules the switch only if the chosen action is one of them,
 * so the other three hooks do nothing.
 */
#pragma once

#include "engine/core/Component.h"

namespace kerbside {

/// Switches an object on or off, some time after a moment in its own life.
class I_StateChanger : public Component {
public:
    enum class Action {
        activateOnAwake,
        activateOnStart,
        activateOnEnable,
        activateOnDisable,
        deactivateOnAwake,
        deactivateOnStart,
        deactivateOnEnable,
        deactivateOnDisable
    };

    Action action = Action::activateOnAwake;
    Seconds timeDelay = 0s;
    Ref<Object> targetObject;

    void ActivateObject() { targetObject->SetActive(true); }
    void DeactivateObject() { targetObject->SetActive(false); }

private:
    void OnCreate() override { ScheduleIf(Action::activateOnAwake, Action::deactivateOnAwake); }
    void OnStart() override { ScheduleIf(Action::activateOnStart, Action::deactivateOnStart); }
    void OnEnable() override { ScheduleIf(Action::activateOnEnable, Action::deactivateOnEnable); }
    void OnDisable() override { ScheduleIf(Action::activateOnDisable, Action::deactivateOnDisable); }

    // With deactivateOnStart chosen, only the call from OnStart matches, on its second argument,
    // and DeactivateObject is scheduled after timeDelay. The target is a separate reference, so it
    // need not be the object that this sits on.
    void ScheduleIf(Action activates, Action deactivates) {
        if (action == activates) Schedule(*this, &I_StateChanger::ActivateObject, timeDelay);
        if (action == deactivates) Schedule(*this, &I_StateChanger::DeactivateObject, timeDelay);
    }
};

}  // namespace kerbside
